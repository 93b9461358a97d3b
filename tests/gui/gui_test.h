// The system's side of the graphics library for its tests: the call-outs, frame buffers and pool
// in host memory, a clock the test moves, and a display that confirms each shown buffer at once,
// as the frame-done interrupt would.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gui/gui.h"

namespace gui_test {

// What reached LCD_X_DisplayDriver, and the other call-outs, in order.
struct Call {
  int cmd;  // an LCD_X_* command, or one of the call-out marks below
  int a;    // SETSIZE: x size; SHOWBUFFER: index; SETVRAMADDR: 1 if it named buffer 0
  int b;    // SETSIZE: y size
  bool operator==(const Call&) const = default;
};
inline constexpr int kGuiXConfig = 100;
inline constexpr int kLcdXConfig = 101;
inline constexpr int kGuiXInit = 102;

void PrintTo(const Call& call, std::ostream* os);

struct Panel {
  int width = 160;
  int height = 120;
  std::uint32_t poolBytes = 80000;
  int initAnswer = 0;        // to LCD_X_INITCONTROLLER
  bool confirmShown = true;  // GUI_MULTIBUF_Confirm from within LCD_X_SHOWBUFFER
  GUI_TIMER_TIME now = 0;
  std::vector<std::uint32_t> vram;  // both buffers
  std::vector<std::uint8_t> pool;
  std::vector<Call> calls;
  bool keepFrames = false;                        // keep each shown buffer's pixels in frames
  std::vector<std::vector<std::uint32_t>> frames;
};

Panel& panel();

// A bitmap over 8888I words: red in bits 7-0, blue in 23-16, 255 - alpha in 31-24.
GUI_BITMAP bitmap_of(const std::vector<std::uint32_t>& words, int width);
// In a paint: the whole window in the colour of one 8888I word.
void paint_window(std::uint32_t word);

class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override { panel() = Panel{}; }

  // GUI_Init on a display of that size (LCD_X_Config as the application does it), then
  // WM_MULTIBUF_Enable(1) and WM_MOTION_Enable(1).
  int start(int width = 160, int height = 120);

  std::uint32_t pixel(int buffer, int x, int y) const;
  std::uint32_t shown_pixel(int x, int y) const { return pixel(shown(), x, y); }
  int shown() const;               // the buffer of the last LCD_X_SHOWBUFFER, 0 before any
  std::vector<int> shows() const;  // indices of every LCD_X_SHOWBUFFER so far
  void fill(int buffer, std::uint32_t color);

  void press(int x, int y);  // stores a pressed state and runs GUI_Exec
  void release();            // stores a released state at (0, 0) and runs GUI_Exec
  void advance(int ms) { panel().now += ms; }
};

}  // namespace gui_test
