// The window's mouse as the finger, under SDL's dummy video driver with synthetic mouse events:
// a click shorter than the touch poll still reaches the firmware, because the window keeps each
// press and each release on the controller until a read has seen it.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "main/window.h"
#include "models/board.h"
#include "touch_report.h"

namespace {

using sim_test::kContact, sim_test::kLiftUp, sim_test::kPutDown, sim_test::Report;

void push_button(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = x;
  event.button.y = y;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void push_motion(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

TEST(Window, EveryClickIsReadOnceHoweverShort) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  sim::Board board;
  sim::Machine& machine = board.machine();
  sim::Window window(machine, board.lcdif().panel(), board.touch_panel());
  std::string error;
  ASSERT_TRUE(window.open(error)) << error;

  // The window takes the mouse at each step, every 1/60 s: 0, 16.7, 33.3, 50, 66.7, 83.3, 100,
  // ... ms. The touch poll reads the controller when the table says.
  struct Moment {
    double ms;
    const char* mouse;  // "down X Y", "up", "drag X Y", or "" for a poll
    Report expected;    // what a poll reads
  };
  const Moment timeline[] = {
      // A click within one step: the press goes on at 16.7, the release waits for the read.
      {5, "down 100 50", {}},
      {5, "up", {}},
      {20, "", {1, 700, 430, kPutDown}},
      {35, "", {0, 700, 430, kLiftUp}},
      // Two clicks within one step: each press and each release is read, in order.
      {40, "down 200 100", {}},
      {40, "up", {}},
      {40, "down 300 100", {}},
      {40, "up", {}},
      {55, "", {1, 600, 380, kPutDown}},
      {70, "", {0, 600, 380, kLiftUp}},
      {85, "", {1, 500, 380, kPutDown}},
      {105, "", {0, 500, 380, kLiftUp}},
      // A click read late: the press stays on over three more steps until the read comes.
      {110, "down 400 240", {}},
      {110, "up", {}},
      {170, "", {1, 400, 240, kPutDown}},
      {185, "", {0, 400, 240, kLiftUp}},
      // A press read at once, then a drag: the move goes through at the next step.
      {190, "down 10 10", {}},
      {205, "", {1, 790, 470, kPutDown}},
      {210, "drag 20 30", {}},
      {220, "", {1, 780, 450, kContact}},
      {225, "up", {}},
      {235, "", {0, 780, 450, kLiftUp}},
  };
  for (const Moment& m : timeline) {
    SCOPED_TRACE(std::to_string(m.ms) + " ms " + m.mouse);
    machine.scheduler().advance_to(static_cast<sim::Cycles>(m.ms * sim::kCoreClockHz / 1000));
    const std::string mouse = m.mouse;
    int x = 0, y = 0;
    if (std::sscanf(m.mouse, "down %d %d", &x, &y) == 2) {
      push_button(SDL_MOUSEBUTTONDOWN, x, y);
    } else if (std::sscanf(m.mouse, "drag %d %d", &x, &y) == 2) {
      push_motion(x, y);
    } else if (mouse == "up") {
      push_button(SDL_MOUSEBUTTONUP, 0, 0);
    } else {
      EXPECT_EQ(sim_test::report(board.touch_panel()), m.expected);
    }
  }
}

}  // namespace
