/*
 * Runs the helpers behind the whole-board scenarios: the constructor records every frame the panel
 * switches to, with its time in milliseconds, and drives the touch panel from a parsed script;
 * checks are queued on the machine's scheduler by virtual time and collect their failures as text;
 * run_until queues the final report and exit, then powers the board on; Expected blends pictures,
 * which mismatches compares with the panel within one colour step.
 */
#include "scenario.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace scenario {

namespace {

// Multiplies in double before dividing so that fractions of a millisecond survive.
double ms_of(sim::Cycles cycles) { return static_cast<double>(cycles) * 1000.0 / static_cast<double>(sim::kCoreClockHz); }

// Within one step of the panel's colour depth: eight in red and blue, four in green (RGB565).
bool close(std::uint32_t a, std::uint32_t b) {
  // Only the low three bytes are compared; the top byte plays no part.
  for (int shift = 0; shift < 24; shift += 8) {
    const int step = shift == 8 ? 4 : 8;
    const int d = static_cast<int>((a >> shift) & 0xFFu) - static_cast<int>((b >> shift) & 0xFFu);
    if (d > step || d < -step) return false;
  }
  return true;
}

bool inside(const Rect& r, int x, int y) { return x >= r.x0 && x < r.x0 + r.width && y >= r.y0 && y < r.y0 + r.height; }

}  // namespace

std::uint32_t Picture::word(int x, int y) const {
  std::uint32_t value;
  // Words are four bytes each, row after row of width words; memcpy reads them from the byte array
  // without alignment demands.
  std::memcpy(&value, words + 4 * static_cast<std::size_t>(y * width + x), sizeof value);
  return value;
}

Expected& Expected::over(Picture picture, int x0, int y0) {
  layers_.push_back(Layer{picture, x0, y0});
  return *this;
}

std::uint32_t Expected::rgb(int x, int y) const {
  const std::uint32_t w = base_.word(x, y);
  std::uint32_t r = w & 0xFFu, g = (w >> 8) & 0xFFu, b = (w >> 16) & 0xFFu;
  for (const Layer& layer : layers_) {
    const int lx = x - layer.x0, ly = y - layer.y0;
    if (lx < 0 || ly < 0 || lx >= layer.picture.width || ly >= layer.picture.height) continue;
    const std::uint32_t p = layer.picture.word(lx, ly);
    // The top byte stores 255 - alpha: 0 there makes the layer fully opaque, 255 leaves the pixel
    // below unchanged.
    const std::uint32_t alpha = 255u - (p >> 24);
    const auto mix = [alpha](std::uint32_t over, std::uint32_t under) {
      // The +127 rounds to nearest: over 255, under 0 and alpha 128 give (32640 + 127) / 255 =
      // 128.
      return (over * alpha + under * (255u - alpha) + 127u) / 255u;
    };
    r = mix(p & 0xFFu, r);
    g = mix((p >> 8) & 0xFFu, g);
    b = mix((p >> 16) & 0xFFu, b);
  }
  // The picture keeps red in the low byte; the result puts it high, as 0x00RRGGBB.
  return (r << 16) | (g << 8) | b;
}

Scenario::Scenario(const std::string& touch_script) {
  sim::LcdPanel& panel = system_.board().lcdif().panel();
  panel.on_switch([this](const sim::LcdPanel::Frame& frame) {
    frames_.push_back(Frame{frame.number, ms_of(frame.time), frame.pixels});
  });
  // With no script there is no player and the touch panel is left untouched.
  if (touch_script.empty()) return;
  std::string error;
  auto actions = sim::parse_touch_script(touch_script, "scenario", error);
  if (!actions) {
    std::fprintf(stderr, "%s\n", error.c_str());
    // Exit code 3 sets a script error apart from failed checks, which exit with 1.
    std::_Exit(3);
  }
  player_ = std::make_unique<sim::TouchScriptPlayer>(system_.machine().scheduler(), system_.board().touch_panel(),
                                                     std::move(*actions));
}

void Scenario::at(double ms, std::function<void()> check) {
  system_.machine().scheduler().schedule_at(static_cast<sim::Cycles>(ms * sim::kCoreClockHz / 1000.0),
                                            std::move(check));
}

void Scenario::fail(const std::string& what) { failures_ += what + "\n"; }

int Scenario::mismatches(const Pixels& pixels, Rect area, const Expected& expected, const std::vector<Rect>& skip) const {
  int count = 0;
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      const int px = area.x0 + x, py = area.y0 + y;
      bool skipped = false;
      for (const Rect& r : skip) skipped = skipped || inside(r, px, py);
      if (skipped) continue;
      // The top byte of a panel pixel is masked off, and the expected colour goes through the
      // panel's own conversion first.
      const std::uint32_t shown = pixels[static_cast<std::size_t>(py * sim::LcdPanel::kWidth + px)] & 0xFFFFFFu;
      if (!close(shown, sim::LcdPanel::shown(expected.rgb(x, y)))) ++count;
    }
  }
  return count;
}

void Scenario::expect_shows(const std::string& what, Rect area, const Expected& expected, const std::vector<Rect>& skip) {
  const int wrong = mismatches(panel(), area, expected, skip);
  if (wrong != 0) fail(what + ": " + std::to_string(wrong) + " pixels differ");
}

void Scenario::run_until(double ms) {
  // Queued before power-on so that it ends the run at ms; every collected failure goes to stderr
  // first.
  at(ms, [this] {
    std::fputs(failures_.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(failures_.empty() ? 0 : 1);
  });
  system_.power_on();
}

}  // namespace scenario
