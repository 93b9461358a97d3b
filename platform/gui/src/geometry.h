// Rectangles in screen or window coordinates, both corners included.
#pragma once

#include <algorithm>

namespace gui {

struct Rect {
  int x0;
  int y0;
  int x1;
  int y1;

  // kNothing {0, 0, -1, -1} is empty because x1 < x0.
  constexpr bool empty() const { return x1 < x0 || y1 < y0; }
  // {0, 0, 9, 4} gives 10 × 5 = 50; held in long, so a large width times height is not computed in
  // int.
  constexpr long area() const { return empty() ? 0 : long(x1 - x0 + 1) * (y1 - y0 + 1); }
  constexpr bool contains(const Rect& r) const {
    return r.x0 >= x0 && r.y0 >= y0 && r.x1 <= x1 && r.y1 <= y1;
  }
  constexpr bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
  constexpr Rect moved(int dx, int dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
  constexpr bool operator==(const Rect&) const = default;
};

// The empty rectangle: nothing to draw, nothing visible.
constexpr Rect kNothing{0, 0, -1, -1};

// Disjoint inputs give an empty result: {0, 0, 4, 4} and {10, 0, 12, 4} give {10, 0, 4, 4}.
constexpr Rect intersection(const Rect& a, const Rect& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// Corners count even for an empty input: kNothing with {5, 5, 9, 9} gives {0, 0, 9, 9}.
constexpr Rect bounding(const Rect& a, const Rect& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace gui
