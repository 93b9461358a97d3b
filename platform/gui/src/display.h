// The display devices behind the drawing functions: the records a driver and a colour
// conversion provide, and the layer's device chain as the rest of the library uses it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gui/gui_core.h"
#include "gui/gui_lcd.h"
#include "gui/src/geometry.h"

namespace gui {

// A buffer's pixels as rows of colour words: pixel (x, y) is at(y)[x].
struct Rows {
  std::uint32_t* first;  // row 0; nullptr while there is no buffer to draw into
  std::size_t stride;    // words from one row to the next
  std::uint32_t* at(int y) const { return first + std::size_t(y) * stride; }
};

}  // namespace gui

// How colours become a driver's pixel words. GUICC_8888, the only conversion, keeps them as
// they are: drawing writes colours straight into the rows a driver hands out.
struct LCD_API_COLOR_CONV {};

// A driver. Coordinates reach it already clipped to the layer's size.
struct GUI_DEVICE_API {
  int (*pfSetSize)(GUI_DEVICE* device, int xSize, int ySize);
  int (*pfSetVSize)(GUI_DEVICE* device, int xSize, int ySize);
  int (*pfSetVRAMAddr)(GUI_DEVICE* device, void* pVRAM);
  gui::Rect (*pfGetRect)(const GUI_DEVICE* device);  // the visible size; empty before it is set
  void (*pfSelectBuffer)(GUI_DEVICE* device, int index);  // where drawing goes
  void (*pfCopyBuffer)(GUI_DEVICE* device, int from, int to);
  void (*pfCopyRect)(GUI_DEVICE* device, int from, int to, const gui::Rect& r);  // r inside the size
  void (*pfFillRect)(GUI_DEVICE* device, const gui::Rect& r, GUI_COLOR color);
  gui::Rows (*pfGetRows)(GUI_DEVICE* device);  // of the buffer drawing goes to
};

struct GUI_DEVICE {
  GUI_DEVICE* pNext;  // the device below in the layer's chain
  const GUI_DEVICE_API* pDeviceAPI;
  void* pContext;  // the driver's state
  int LayerIndex;
};

namespace gui::display {

void reset();

Rect screen();  // the display's visible area; empty without a device

// Drawing through the top device of layer 0, coordinates inside screen(); no effect before
// LCD_X_Config has made a device.
void fill(const Rect& r, GUI_COLOR color);
// The rows of the buffer drawn into, for drawing inside screen(); no rows (first nullptr) before
// the frame buffer is set.
Rows rows();
void select_buffer(int index);
void copy_buffer(int from, int to);
void copy_rect(int from, int to, const Rect& r);

// The display's start within GUI_Init; the controller's answer when it refuses.
int start();
void show_buffer(int index);

}  // namespace gui::display
