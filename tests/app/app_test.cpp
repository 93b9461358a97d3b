#include "app_test.h"

#include <cstring>

namespace {

void append(std::vector<std::uint8_t>& out, const void* p, std::size_t n) {
  const auto* bytes = static_cast<const std::uint8_t*>(p);
  out.insert(out.end(), bytes, bytes + n);
}

}  // namespace

void AppTest::SetUp() {
  gui_double::reset();
  // Whatever the task writes starts as garbage; only what the start relies on being zero, as
  // zero-initialised data leaves it, is zero: every row's level and the current-screen pointer.
  std::memset(&s_aboutScreen, 0xA5, sizeof s_aboutScreen);
  for (level_screen_t* s : {&s_fanScreen, &s_lightScreen}) {
    std::memset(s, 0xA5, sizeof *s);
    for (level_row_t& r : s->aRow) r.level = 0;
  }
  s_pCurrentScreen = nullptr;
  EXPECT_THROW(APP_GuiTask(nullptr), gui_double::EndOfTask);
}

std::vector<std::uint8_t> AppTest::records() {
  std::vector<std::uint8_t> out;
  append(out, &s_aboutScreen, sizeof s_aboutScreen);
  append(out, &s_fanScreen, sizeof s_fanScreen);
  append(out, &s_lightScreen, sizeof s_lightScreen);
  append(out, &s_pCurrentScreen, sizeof s_pCurrentScreen);
  return out;
}

int AppTest::carousel_position() {
  WM_MOTION_INFO info{};
  info.Cmd = WM_MOTION_GETPOS;
  info.xPos = -1000;
  WM_MESSAGE msg{};
  msg.MsgId = WM_MOTION;
  msg.hWin = row(4);
  msg.Data.p = &info;
  APP_cbCarousel(&msg);
  return info.xPos;
}
