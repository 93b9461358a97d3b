// The drawing context: where drawing goes (the window's origin) and where it may go (the clip),
// with the colours and font, reset to the defaults before every paint.
#pragma once

#include "geometry.h"
#include "gui_core.h"

namespace gui::draw {

inline constexpr GUI_COLOR kDefaultBkColor = 0xFF000000u;
inline constexpr GUI_COLOR kDefaultColor = 0xFFFFFFFFu;

struct Context {
  Rect clip;  // screen coordinates
  int xOrg;   // screen position of the window's (0, 0)
  int yOrg;
  GUI_COLOR bkColor;
  GUI_COLOR color;
  const GUI_FONT* font;
};

void reset_defaults();  // the default font
void reset();  // the whole screen, origin (0, 0), default colours and font
void begin_paint(const Rect& clip, int xOrg, int yOrg);
const Context& context();

// Window coordinates to screen coordinates, and the clip of what may be drawn.
Rect to_screen(const Rect& r);
Rect clipped(const Rect& screenRect);

// Screen coordinates, inside the clip.
void fill(const Rect& r, GUI_COLOR color);
// A colour weighed by its alpha against the pixel beneath: 0 leaves it, 0xFF replaces it.
void blend_pixel(int x, int y, GUI_COLOR color);

// Window coordinates, clipped: lines of a frame, a filled rectangle.
void fill_rect(int x0, int y0, int x1, int y1, GUI_COLOR color);
void frame(int x0, int y0, int x1, int y1, GUI_COLOR topLeft, GUI_COLOR bottomRight);

GUI_COLOR mix(GUI_COLOR fg, GUI_COLOR bg, unsigned alpha);

}  // namespace gui::draw
