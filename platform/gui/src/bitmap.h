// Bitmaps inside the library: what the window manager may know of a bitmap's pixels.
#pragma once

#include "gui/gui_core.h"

namespace gui {

// True when the bitmap, drawn unscaled at (0, 0), covers (0, 0) to (width - 1, height - 1) with
// opaque pixels only; false for a format other than 8888I.
bool opaque_over(const GUI_BITMAP& bitmap, int width, int height);

}  // namespace gui
