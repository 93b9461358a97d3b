// Reading the touch controller model as the firmware's touch poll does.
#pragma once

#include <array>
#include <ostream>

#include "models/touch_panel.h"

namespace sim_test {

// The event flag of point 1.
inline constexpr int kPutDown = 0, kLiftUp = 1, kContact = 2, kNoEvent = 3;

// What the controller reports: points, X, Y and the event flag; points -1 when it does not
// acknowledge.
struct Report {
  int points, x, y, event;
  bool operator==(const Report&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Report& r) {
  return out << "{points " << r.points << ", X " << r.x << ", Y " << r.y << ", event " << r.event << "}";
}

// One read transaction from register 0x02, as the touch poll makes it.
inline Report report(sim::TouchPanelModel& panel) {
  panel.addressed(false);
  panel.written(0x02);
  if (!panel.addressed(true)) return {-1, 0, 0, 0};
  std::array<int, 5> r{};
  for (int& byte : r) byte = panel.read();
  return {r[0], (r[1] & 0x0F) << 8 | r[2], (r[3] & 0x0F) << 8 | r[4], r[1] >> 6};
}

}  // namespace sim_test
