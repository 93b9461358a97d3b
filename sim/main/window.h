// --window: an 800 × 480 window that shows the panel as it scans, with the mouse as the finger
// on the touch panel: the left button presses, moving with it held moves, letting go lifts.
//
// A mouse click can be shorter than the firmware's touch poll, which a finger's tap on the real
// panel never is. So the window keeps each press, and each release, on the controller until the
// controller has answered a read with it; what the mouse did meanwhile waits in order (moves
// behind a waiting press are joined into the last one). The controller model itself stays
// faithful: only the window holds the finger back.
//
// In window mode the simulator's main loop is a step scheduled every kStep of virtual time (the
// firmware runs between steps): each step shows the panel's picture, takes the window's events
// and then sleeps until the wall clock has caught up with virtual time, so that the firmware
// runs at the board's pace. When the simulation falls behind the wall clock it does not race to
// catch up: pacing starts again from where it stands. No model ever waits for the wall clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "cpu/machine.h"
#include "models/lcdif.h"
#include "models/touch_panel.h"

struct SDL_Window;

namespace sim {

class Window {
 public:
  static constexpr Cycles kStep = kCoreClockHz / 60;

  Window(Machine& machine, const LcdPanel& panel, TouchPanelModel& touch);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens the window and starts the pacing steps; false with `error` set when no window can be
  // had (no display).
  bool open(std::string& error);
  // What to do when the user closes the window.
  void on_close(std::function<void()> action) { on_close_ = std::move(action); }

 private:
  using Clock = std::chrono::steady_clock;

  struct Finger {
    enum class Kind { Press, Move, Release };
    Kind kind;
    int x, y;
  };

  void step();
  void show();
  void take_events();
  void pace();
  void close();
  void finger(const Finger& action);
  void play_finger();

  Machine& machine_;
  const LcdPanel& panel_;
  TouchPanelModel& touch_;
  bool pressing_ = false;
  std::deque<Finger> waiting_;
  bool change_unread_ = false;  // the last press or release has not been read yet
  std::uint64_t reads_at_change_ = 0;
  std::function<void()> on_close_;
  SDL_Window* window_ = nullptr;
  Clock::time_point wall_start_;
  Cycles virtual_start_ = 0;
};

}  // namespace sim
