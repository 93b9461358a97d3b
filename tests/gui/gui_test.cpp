// The call-outs the graphics library needs, played by the test.
#include "gui_test.h"

#include <ostream>

namespace gui_test {

namespace {
// The call-outs are free functions without context, so they and the tests share this one panel.
// SetUp replaces it.
Panel s_panel;
}

Panel& panel() { return s_panel; }

GUI_BITMAP bitmap_of(const std::vector<std::uint32_t>& words, int width) {
  // Height is the word count over the width, with 4 bytes a line per pixel, 32 bits per pixel and
  // no palette. For example, 144 words of width 12 give 12 x 12. The bitmap points into words,
  // which must outlive it.
  return {std::uint16_t(width),
          std::uint16_t(words.size() / static_cast<std::size_t>(width)),
          std::uint16_t(width * 4),
          32,
          reinterpret_cast<const std::uint8_t*>(words.data()),
          nullptr,
          GUI_DRAW_BMPM8888I};
}

void paint_window(std::uint32_t word) {
  // The bitmap points at a local word, which is valid because it is drawn before the function
  // returns.
  const std::vector<std::uint32_t> dot{word};
  const GUI_BITMAP bm = bitmap_of(dot, 1);
  GUI_DrawBitmapEx(&bm, 0, 0, 0, 0, 1000000, 1000000);  // 1000 times: larger than any window
}

void PrintTo(const Call& call, std::ostream* os) {
  *os << "{" << call.cmd << ", " << call.a << ", " << call.b << "}";
}

int GuiTest::start(int width, int height) {
  s_panel.width = width;
  s_panel.height = height;
  // Both buffers start as the marker 0x12345678, so any pixel the library never writes is visible
  // to the tests.
  s_panel.vram.assign(static_cast<std::size_t>(2 * width * height), 0x12345678u);
  s_panel.pool.assign(s_panel.poolBytes, 0xA5);
  const int result = GUI_Init();
  // Multiple buffering and motion are enabled after GUI_Init, even when GUI_Init fails. Its result
  // is returned unchanged.
  WM_MULTIBUF_Enable(1);
  WM_MOTION_Enable(1);
  return result;
}

std::uint32_t GuiTest::pixel(int buffer, int x, int y) const {
  // Buffer b starts at row b * height of the shared vector. at() throws for a pixel outside both
  // buffers.
  return s_panel.vram.at(static_cast<std::size_t>((buffer * s_panel.height + y) * s_panel.width + x));
}

std::vector<int> GuiTest::shows() const {
  std::vector<int> indices;
  for (const Call& c : s_panel.calls) {
    if (c.cmd == LCD_X_SHOWBUFFER) indices.push_back(c.a);
  }
  return indices;
}

int GuiTest::shown() const {
  const std::vector<int> all = shows();
  return all.empty() ? 0 : all.back();
}

void GuiTest::fill(int buffer, std::uint32_t color) {
  const std::size_t size = static_cast<std::size_t>(s_panel.width * s_panel.height);
  std::fill_n(s_panel.vram.begin() + static_cast<std::ptrdiff_t>(size) * buffer, size, color);
}

void GuiTest::press(int x, int y) {
  // A pressed state is stored, then GUI_Exec delivers it and draws any frame that follows.
  const GUI_PID_STATE state{x, y, 1, 0};
  GUI_PID_StoreState(&state);
  GUI_Exec();
}

void GuiTest::release() {
  const GUI_PID_STATE state{0, 0, 0, 0};
  GUI_PID_StoreState(&state);
  GUI_Exec();
}

}  // namespace gui_test

using gui_test::s_panel;

void GUI_X_Config() {
  // Clearing here makes each start's record begin at the configuration call-out.
  s_panel.calls.clear();
  s_panel.calls.push_back({gui_test::kGuiXConfig, 0, 0});
  GUI_ALLOC_AssignMemory(s_panel.pool.data(), s_panel.poolBytes);
  GUI_SetDefaultFont(&GUI_Font6x8);
}

void LCD_X_Config() {
  s_panel.calls.push_back({gui_test::kLcdXConfig, 0, 0});
  // Two buffers, both in the vram vector that LCD_SetVRAMAddrEx names.
  GUI_MULTIBUF_Config(2);
  GUI_DEVICE_CreateAndLink(GUIDRV_LIN_32, GUICC_8888, 0, 0);
  LCD_SetSizeEx(0, s_panel.width, s_panel.height);
  LCD_SetVSizeEx(0, s_panel.width, s_panel.height);
  LCD_SetVRAMAddrEx(0, s_panel.vram.data());
}

void GUI_X_Init() { s_panel.calls.push_back({gui_test::kGuiXInit, 0, 0}); }

GUI_TIMER_TIME GUI_X_GetTime() { return s_panel.now; }

int LCD_X_DisplayDriver(int, int Cmd, void* pData) {
  switch (Cmd) {
    case LCD_X_SETSIZE: {
      const auto* info = static_cast<LCD_X_SETSIZE_INFO*>(pData);
      s_panel.calls.push_back({Cmd, info->xSize, info->ySize});
      return -1;
    }
    case LCD_X_SETVRAMADDR: {
      const auto* info = static_cast<LCD_X_SETVRAMADDR_INFO*>(pData);
      s_panel.calls.push_back({Cmd, info->pVRAM == s_panel.vram.data() ? 1 : 0, 0});
      return -1;
    }
    case LCD_X_INITCONTROLLER:
      s_panel.calls.push_back({Cmd, 0, 0});
      // A nonzero answer makes GUI_Init return it, before the display is cleared or switched on.
      return s_panel.initAnswer;
    case LCD_X_SHOWBUFFER: {
      const int index = static_cast<LCD_X_SHOWBUFFER_INFO*>(pData)->Index;
      s_panel.calls.push_back({Cmd, index, 0});
      // Copies the buffer just shown into frames, so the frame copy tests can compare images.
      if (s_panel.keepFrames) {
        const auto size = std::ptrdiff_t(s_panel.width) * s_panel.height;
        const auto first = s_panel.vram.begin() + size * index;
        s_panel.frames.emplace_back(first, first + size);
      }
      // With confirmShown false, the buffer stays pending until the test calls
      // GUI_MULTIBUF_Confirm itself.
      if (s_panel.confirmShown) GUI_MULTIBUF_Confirm(index);
      return 0;
    }
    default:
      s_panel.calls.push_back({Cmd, 0, 0});
      return -1;
  }
}
