// The graphics library's configuration and display call-outs: the pool, the display device on
// two frame buffers, and the hand-over of each painted buffer to the LCD controller, which the
// frame-done interrupt confirms back to the library.
#include "board/peripherals.h"
#include "core/cm7.h"
#include "device/rt1052.h"
#include "gui/gui.h"
#include "kernel/task.h"

// ---- local definitions ----------------------------------------------------------------------

namespace {

constexpr std::uint32_t GUI_POOL_ADDR = 0x81000000u;
constexpr std::uint32_t GUI_POOL_BYTES = 80000u;
constexpr TickType_t SHOW_BUFFER_DELAY_TICKS = 1;

// ---- variables ------------------------------------------------------------------------------

// The buffer handed to the controller whose switch the frame-done interrupt has not confirmed
// yet, or -1. Shared with that interrupt: every access is one word access.
volatile int s_pendingBuffer = -1;

// ---- local functions ------------------------------------------------------------------------

// The controller takes the address at the next frame end; only a frame end after that may
// confirm it, so the address goes out before the index is published.
int ShowBuffer(const LCD_X_SHOWBUFFER_INFO& info) {
  vTaskDelay(SHOW_BUFFER_DELAY_TICKS);
  LCDIF->NEXT_BUF = LCD_BUFFER_ADDR + static_cast<std::uint32_t>(info.Index) * VRAM_BUFFER_BYTES;
  __DSB();
  s_pendingBuffer = info.Index;
  while (s_pendingBuffer >= 0) {
    __NOP();
  }
  return 0;
}

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

void GUI_X_Config() {
  GUI_ALLOC_AssignMemory(reinterpret_cast<void*>(static_cast<std::uintptr_t>(GUI_POOL_ADDR)), GUI_POOL_BYTES);
  GUI_SetDefaultFont(&GUI_Font6x8);
}

void LCD_X_Config() {
  GUI_MULTIBUF_Config(2);
  GUI_DEVICE_CreateAndLink(GUIDRV_LIN_32, GUICC_8888, 0, 0);
  LCD_SetSizeEx(0, ELCDIF_1_PANEL_WIDTH, ELCDIF_1_PANEL_HEIGHT);
  LCD_SetVSizeEx(0, ELCDIF_1_PANEL_WIDTH, ELCDIF_1_PANEL_HEIGHT);
  LCD_SetVRAMAddrEx(0, reinterpret_cast<void*>(static_cast<std::uintptr_t>(LCD_BUFFER_ADDR)));
}

void GUI_X_Init() {}

GUI_TIMER_TIME GUI_X_GetTime() { return static_cast<GUI_TIMER_TIME>(xTaskGetTickCount()); }

int LCD_X_DisplayDriver(int, int Cmd, void* pData) {
  switch (Cmd) {
    case LCD_X_INITCONTROLLER:
      BOARD_InitLcdif();
      return 0;
    case LCD_X_SHOWBUFFER: return ShowBuffer(*static_cast<const LCD_X_SHOWBUFFER_INFO*>(pData));
    default: return -1;
  }
}

extern "C" void LCDIF_IRQHandler() {
  const std::uint32_t status = LCDIF->CTRL1;
  LCDIF->CTRL1_CLR = status & ELCDIF_CTRL1_IRQ_MASK;
  if ((status & LCDIF_CTRL1_CUR_FRAME_DONE_IRQ_MASK) != 0u && s_pendingBuffer >= 0) {
    GUI_MULTIBUF_Confirm(s_pendingBuffer);
    s_pendingBuffer = -1;
  }
}
