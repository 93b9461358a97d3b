// Start of the display and the show/confirm hand-shake of multiple buffering.
#include "gui_test.h"

namespace gui_test {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kUntouched = 0x12345678u;  // what the test's buffers start with
constexpr std::uint32_t kWindowColor = 0xFF00FF00u;

std::uint32_t s_color = kWindowColor;

void cb_fill(WM_MESSAGE* msg) {
  // The window's colour as an 8888I word: red and blue exchanged.
  const std::uint32_t word =
      ((s_color & 0xFFu) << 16) | (s_color & 0xFF00u) | ((s_color >> 16) & 0xFFu);
  if (msg->MsgId == WM_PAINT) paint_window(word);
}

TEST_F(GuiTest, InitRunsTheCallOutsAndStartsTheDisplayOnAClearedBufferZero) {
  ASSERT_EQ(start(32, 16), 0);
  const std::vector<Call> expected = {
      {kGuiXConfig, 0, 0},       {kLcdXConfig, 0, 0}, {LCD_X_SETSIZE, 32, 16},
      {LCD_X_SETVRAMADDR, 1, 0}, {kGuiXInit, 0, 0},   {LCD_X_INITCONTROLLER, 0, 0},
      {LCD_X_ON, 0, 0},
  };
  EXPECT_EQ(panel().calls, expected);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 32; ++x) {
      ASSERT_EQ(pixel(0, x, y), kBlack) << x << "," << y;
      ASSERT_EQ(pixel(1, x, y), kUntouched) << x << "," << y;
    }
  }
}

TEST_F(GuiTest, AControllerThatRefusesEndsInitBeforeTheClearAndTheDisplayOn) {
  panel().initAnswer = 7;
  EXPECT_EQ(start(32, 16), 7);
  EXPECT_EQ(panel().calls.back(), (Call{LCD_X_INITCONTROLLER, 0, 0}));
  EXPECT_EQ(pixel(0, 0, 0), kUntouched);
}

TEST_F(GuiTest, FramesAlternateBetweenTheBuffersEachDrawnOverACopyOfTheOneShown) {
  start(32, 16);
  panel().vram[5] = 0xFFABCDEFu;  // a mark in buffer 0 at (5, 0), outside the window
  const WM_HWIN win = WM_CreateWindowAsChild(10, 4, 8, 8, 0, WM_CF_SHOW, cb_fill, 0);
  GUI_Exec();
  EXPECT_EQ(shows(), std::vector<int>{1});
  EXPECT_EQ(pixel(1, 5, 0), 0xFFABCDEFu);
  EXPECT_EQ(pixel(1, 10, 4), kWindowColor);
  EXPECT_EQ(pixel(0, 10, 4), kBlack);

  s_color = 0xFF0000FFu;
  WM_InvalidateWindow(win);
  GUI_Exec();
  s_color = kWindowColor;
  EXPECT_EQ(shows(), (std::vector<int>{1, 0}));
  EXPECT_EQ(pixel(0, 5, 0), 0xFFABCDEFu);
  EXPECT_EQ(pixel(0, 17, 11), 0xFF0000FFu);
  EXPECT_EQ(pixel(1, 17, 11), kWindowColor);

  const std::size_t calls = panel().calls.size();
  EXPECT_EQ(GUI_Exec(), 0);  // nothing invalid: no copy, nothing shown
  EXPECT_EQ(panel().calls.size(), calls);
}

TEST_F(GuiTest, ConfirmActsOnlyWhileABufferIsPending) {
  const struct {
    const char* name;
    int confirmBeforeFirstFrame;  // -1: none
    std::vector<int> expectedShows;
  } cases[] = {
      // Before any frame the pending index is still 0: a confirmation is taken, and with
      // buffer 1 in front the first frame goes to buffer 0.
      {"confirm before the first frame", 1, {0, 1}},
      {"no early confirmation", -1, {1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    panel() = Panel{};
    start(32, 16);
    if (c.confirmBeforeFirstFrame >= 0) GUI_MULTIBUF_Confirm(c.confirmBeforeFirstFrame);
    const WM_HWIN win = WM_CreateWindowAsChild(0, 0, 4, 4, 0, WM_CF_SHOW, cb_fill, 0);
    GUI_Exec();
    GUI_MULTIBUF_Confirm(0);  // nothing pending: ignored
    WM_InvalidateWindow(win);
    GUI_Exec();
    EXPECT_EQ(shows(), c.expectedShows);
  }
}

}  // namespace
}  // namespace gui_test
