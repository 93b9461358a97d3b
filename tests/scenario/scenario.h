// Whole-board scenarios: the firmware boots in the simulator from power-on, a script moves the
// finger, and checks look at what the panel shows at given moments. A scenario runs in a child
// process (the firmware's run never returns) that exits 0 when every check held and prints the
// failures otherwise.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main/system.h"
#include "main/touch_script.h"

namespace scenario {

using Pixels = sim::LcdPanel::Pixels;

// A picture of the application as its pixel words: red 7-0, green 15-8, blue 23-16, 255 - alpha
// 31-24.
struct Picture {
  const unsigned char* words;
  int width;
  int height;
  std::uint32_t word(int x, int y) const;
};

// What the panel should show over a rectangle: a stack of pictures, the first opaque, each
// further one blended over it at its own offset.
class Expected {
 public:
  explicit Expected(Picture base) : base_(base) {}
  Expected& over(Picture picture, int x0, int y0);
  // 0x00RRGGBB at (x, y) of the base picture.
  std::uint32_t rgb(int x, int y) const;

 private:
  struct Layer {
    Picture picture;
    int x0;
    int y0;
  };
  Picture base_;
  std::vector<Layer> layers_;
};

struct Rect {
  int x0;
  int y0;
  int width;
  int height;
};

class Scenario {
 public:
  struct Frame {
    std::uint64_t number;
    double ms;
    Pixels pixels;
  };

  explicit Scenario(const std::string& touch_script = {});

  sim::System& system() { return system_; }
  const std::vector<Frame>& frames() const { return frames_; }
  const Pixels& panel() { return system_.board().lcdif().panel().pixels(); }

  // Runs `check` when virtual time reaches `ms`.
  void at(double ms, std::function<void()> check);
  void fail(const std::string& what);

  // Pixels of `area` on the panel (at `area`'s place) that differ from `expected` (whose (0, 0)
  // is the area's top-left corner) as the panel shows it by more than one step of the panel's
  // colour depth; `skip` areas, in panel coordinates, are not compared.
  int mismatches(const Pixels& pixels, Rect area, const Expected& expected, const std::vector<Rect>& skip = {}) const;
  void expect_shows(const std::string& what, Rect area, const Expected& expected, const std::vector<Rect>& skip = {});

  // Boots the board and runs until `ms`, then ends the child process.
  [[noreturn]] void run_until(double ms);

 private:
  sim::System system_;
  std::unique_ptr<sim::TouchScriptPlayer> player_;
  std::vector<Frame> frames_;
  std::string failures_;
};

}  // namespace scenario
