// The drawing context and the plain drawing operations on it.
#include "gui/src/draw.h"

#include "gui/src/display.h"

// ---- local definitions ----------------------------------------------------------------------

namespace {

constexpr GUI_COLOR kDefaultBkColor = 0xFF000000u;

// ---- types ----------------------------------------------------------------------------------

struct Context {
  gui::Rect clip;  // screen coordinates
  int xOrg;        // screen position of the window's (0, 0)
  int yOrg;
  GUI_COLOR bkColor;
};

// ---- variables ------------------------------------------------------------------------------

constinit Context s_context{gui::kNothing, 0, 0, kDefaultBkColor};
// The font text would be drawn in; no operation of this library draws text.
constinit const GUI_FONT* s_defaultFont = &GUI_Font6x8;

}  // namespace

// ---- exported variables ---------------------------------------------------------------------

const GUI_FONT GUI_Font6x8 = {6, 8};

// ---- exported functions ---------------------------------------------------------------------

void GUI_SetDefaultFont(const GUI_FONT* pFont) {
  if (pFont != nullptr) s_defaultFont = pFont;
}

void GUI_ClearRect(int x0, int y0, int x1, int y1) {
  gui::draw::fill_rect(x0, y0, x1, y1, s_context.bkColor);
}

namespace gui::draw {

void reset_defaults() { s_defaultFont = &GUI_Font6x8; }

void reset() { begin_paint(display::screen(), 0, 0); }

void begin_paint(const Rect& clip, int xOrg, int yOrg) {
  s_context = {intersection(clip, display::screen()), xOrg, yOrg, kDefaultBkColor};
}

Rect to_screen(const Rect& r) { return r.moved(s_context.xOrg, s_context.yOrg); }

Rect clipped(const Rect& screenRect) { return intersection(screenRect, s_context.clip); }

void fill_rect(int x0, int y0, int x1, int y1, GUI_COLOR color) {
  display::fill(clipped(to_screen({x0, y0, x1, y1})), color);
}

void frame(int x0, int y0, int x1, int y1, GUI_COLOR topLeft, GUI_COLOR bottomRight) {
  fill_rect(x0, y0, x1, y0, topLeft);
  fill_rect(x0, y0, x0, y1, topLeft);
  fill_rect(x0, y1, x1, y1, bottomRight);
  fill_rect(x1, y0 + 1, x1, y1, bottomRight);
}

}  // namespace gui::draw
