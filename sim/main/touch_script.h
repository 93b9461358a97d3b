// The finger of --touch-script FILE: one action a line, played on the touch controller model at
// its virtual time.
//
//   MS press X Y | MS move X Y | MS release | MS drag X0 Y0 X1 Y1 DURATION_MS | MS points N |
//   MS nack on|off
//
// MS is virtual milliseconds since power-on and never goes back from one line to the next; X and
// Y are panel pixels (0..800, 0..480: the one-past edges are where the controller reads 0); `#`
// starts a comment. A drag presses at (X0, Y0), moves every millisecond on the straight line to
// (X1, Y1), which it reaches after DURATION_MS, and releases there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cpu/scheduler.h"
#include "models/touch_panel.h"

namespace sim {

struct TouchAction {
  enum class Kind : std::uint8_t { Press, Move, Release, Drag, Points, Nack };
  std::uint64_t ms = 0;
  Kind kind = Kind::Release;
  int x = 0, y = 0;          // Press, Move; where a Drag starts
  int to_x = 0, to_y = 0;    // where a Drag ends
  std::uint64_t duration_ms = 0;  // Drag
  unsigned value = 0;        // Points: the count; Nack: 1 on, 0 off

  bool operator==(const TouchAction&) const = default;
};

// The actions of a script in line order, or nothing with `error` set to "FILE:LINE: reason".
std::optional<std::vector<TouchAction>> parse_touch_script(std::string_view text, const std::string& file,
                                                           std::string& error);
// The same from a file, which must be a regular file of at most 4 MiB; an empty one holds no
// actions. Text from the file and the path appear in `error` with unprintable bytes escaped.
std::optional<std::vector<TouchAction>> load_touch_script(const std::string& path, std::string& error);

// The last millisecond in which the actions do something (a drag's release included).
std::uint64_t script_end_ms(const std::vector<TouchAction>& actions);

// Plays the actions on `panel` as virtual time reaches them. Within one millisecond, drags in
// progress move first, then the lines of that millisecond act in their order.
class TouchScriptPlayer {
 public:
  TouchScriptPlayer(Scheduler& scheduler, TouchPanelModel& panel, std::vector<TouchAction> actions);
  ~TouchScriptPlayer();
  TouchScriptPlayer(const TouchScriptPlayer&) = delete;
  TouchScriptPlayer& operator=(const TouchScriptPlayer&) = delete;

 private:
  struct Drag {
    TouchAction line;
    std::uint64_t next_ms;
  };

  void play(std::uint64_t ms);
  void apply(const TouchAction& action);
  void schedule_next();

  Scheduler& scheduler_;
  TouchPanelModel& panel_;
  std::vector<TouchAction> actions_;
  std::size_t next_ = 0;
  std::vector<Drag> drags_;
  Scheduler::EventId event_ = 0;
};

}  // namespace sim
