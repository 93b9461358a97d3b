// The drawing context: where drawing goes (the window's origin), where it may go (the clip) and
// the background colour, set back to the defaults before every paint.
#pragma once

#include "gui/gui_core.h"
#include "gui/src/geometry.h"

namespace gui::draw {

void reset_defaults();  // the default font
void reset();           // the whole screen, origin (0, 0), default background
void begin_paint(const Rect& clip, int xOrg, int yOrg);

// Window coordinates to screen coordinates, and the part of a screen area that may be drawn.
Rect to_screen(const Rect& r);
Rect clipped(const Rect& screenRect);

// Window coordinates, clipped; colours are written as they are.
void fill_rect(int x0, int y0, int x1, int y1, GUI_COLOR color);
void frame(int x0, int y0, int x1, int y1, GUI_COLOR topLeft, GUI_COLOR bottomRight);

}  // namespace gui::draw
