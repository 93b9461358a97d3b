// The device chain of layer 0 and the calls that configure and start the display.
#include "gui/src/display.h"

#include <new>

#include "gui/src/multibuf.h"
#include "gui/src/pool.h"

// ---- variables ------------------------------------------------------------------------------

namespace {

constexpr GUI_COLOR kStartColor = 0xFF000000u;  // the default background

// The device drawing goes through: the last one created for layer 0, with earlier ones linked
// below it by pNext; nullptr until LCD_X_Config makes one, and again after reset().
constinit GUI_DEVICE* s_top = nullptr;

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

GUI_DEVICE* GUI_DEVICE_CreateAndLink(const GUI_DEVICE_API* pDeviceAPI,
                                     const LCD_API_COLOR_CONV* pColorConvAPI, std::uint16_t,
                                     int LayerIndex) {
  // Only layer 0 with the GUICC_8888 conversion is accepted; anything else, or a full pool,
  // returns nullptr and leaves the chain as it was.
  if (pDeviceAPI == nullptr || pColorConvAPI != GUICC_8888 || LayerIndex != 0) return nullptr;
  void* block = gui::pool::alloc(sizeof(GUI_DEVICE));
  if (block == nullptr) return nullptr;
  // Built in place in pool memory, with no driver context yet, and pushed on top of the chain.
  s_top = new (block) GUI_DEVICE{s_top, pDeviceAPI, nullptr, LayerIndex};
  return s_top;
}

// These three setters answer 1 for another layer or before a device exists; otherwise they return
// the driver's answer.
int LCD_SetSizeEx(int LayerIndex, int xSize, int ySize) {
  if (LayerIndex != 0 || s_top == nullptr) return 1;
  return s_top->pDeviceAPI->pfSetSize(s_top, xSize, ySize);
}

int LCD_SetVSizeEx(int LayerIndex, int xSize, int ySize) {
  if (LayerIndex != 0 || s_top == nullptr) return 1;
  return s_top->pDeviceAPI->pfSetVSize(s_top, xSize, ySize);
}

int LCD_SetVRAMAddrEx(int LayerIndex, void* pVRAM) {
  if (LayerIndex != 0 || s_top == nullptr) return 1;
  return s_top->pDeviceAPI->pfSetVRAMAddr(s_top, pVRAM);
}

namespace gui::display {

// Only forgets the chain; the devices' pool blocks are not touched here.
void reset() { s_top = nullptr; }

Rect screen() { return s_top ? s_top->pDeviceAPI->pfGetRect(s_top) : kNothing; }

void fill(const Rect& r, GUI_COLOR color) {
  if (s_top && !r.empty()) {
    // Noted before the driver draws, so multibuffering learns the frame has changed; an empty area
    // is skipped without a note.
    multibuf::note_drawing();
    s_top->pDeviceAPI->pfFillRect(s_top, r, color);
  }
}

Rows rows() {
  if (s_top == nullptr) return {nullptr, 0};
  // Noted even if the caller writes nothing, since writes to the rows bypass this file.
  multibuf::note_drawing();
  return s_top->pDeviceAPI->pfGetRows(s_top);
}

void select_buffer(int index) {
  if (s_top) s_top->pDeviceAPI->pfSelectBuffer(s_top, index);
}

void copy_buffer(int from, int to) {
  if (s_top) s_top->pDeviceAPI->pfCopyBuffer(s_top, from, to);
}

void copy_rect(int from, int to, const Rect& r) {
  if (s_top && !r.empty()) s_top->pDeviceAPI->pfCopyRect(s_top, from, to, r);
}

// Order matters: the controller first, stopping with its answer if it refuses; only then buffer 0
// is cleared and the display switched on, whose answer is ignored.
int start() {
  if (s_top == nullptr) return 1;  // no display to start
  if (const int answer = LCD_X_DisplayDriver(0, LCD_X_INITCONTROLLER, nullptr); answer != 0) {
    return answer;
  }
  select_buffer(0);
  fill(screen(), kStartColor);
  LCD_X_DisplayDriver(0, LCD_X_ON, nullptr);
  return 0;
}

void show_buffer(int index) {
  LCD_X_SHOWBUFFER_INFO info{index};
  LCD_X_DisplayDriver(0, LCD_X_SHOWBUFFER, &info);
}

}  // namespace gui::display
