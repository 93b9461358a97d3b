// The display devices behind the drawing functions: the records a driver and a colour
// conversion provide, and the layer's device chain as the rest of the library uses it.
#pragma once

#include <cstdint>

#include "gui/gui_core.h"
#include "gui/gui_lcd.h"
#include "gui/src/geometry.h"

using LCD_PIXELINDEX = std::uint32_t;

struct LCD_API_COLOR_CONV {
  LCD_PIXELINDEX (*pfColor2Index)(GUI_COLOR color);
  GUI_COLOR (*pfIndex2Color)(LCD_PIXELINDEX index);
};

// A driver. Coordinates reach it already clipped to the layer's size.
struct GUI_DEVICE_API {
  int (*pfSetSize)(GUI_DEVICE* device, int xSize, int ySize);
  int (*pfSetVSize)(GUI_DEVICE* device, int xSize, int ySize);
  int (*pfSetVRAMAddr)(GUI_DEVICE* device, void* pVRAM);
  gui::Rect (*pfGetRect)(const GUI_DEVICE* device);  // the visible size; empty before it is set
  void (*pfSelectBuffer)(GUI_DEVICE* device, int index);  // where drawing goes
  void (*pfCopyBuffer)(GUI_DEVICE* device, int from, int to);
  void (*pfCopyRect)(GUI_DEVICE* device, int from, int to, const gui::Rect& r);  // r inside the size
  void (*pfFillRect)(GUI_DEVICE* device, const gui::Rect& r, LCD_PIXELINDEX index);
  void (*pfSetPixel)(GUI_DEVICE* device, int x, int y, LCD_PIXELINDEX index);
  LCD_PIXELINDEX (*pfGetPixel)(GUI_DEVICE* device, int x, int y);
};

struct GUI_DEVICE {
  GUI_DEVICE* pNext;  // the device below in the layer's chain
  const GUI_DEVICE_API* pDeviceAPI;
  const LCD_API_COLOR_CONV* pColorConvAPI;
  void* pContext;  // the driver's state
  int LayerIndex;
};

namespace gui::display {

void reset();

Rect screen();  // the display's visible area; empty without a device

// Drawing through the top device of layer 0, coordinates inside screen(); no effect before
// LCD_X_Config has made a device.
void fill(const Rect& r, GUI_COLOR color);
void set_pixel(int x, int y, GUI_COLOR color);
GUI_COLOR get_pixel(int x, int y);
void select_buffer(int index);
void copy_buffer(int from, int to);
void copy_rect(int from, int to, const Rect& r);

// The display's start within GUI_Init; the controller's answer when it refuses.
int start();
void show_buffer(int index);

}  // namespace gui::display
