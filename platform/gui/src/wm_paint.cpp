// Invalid areas and the paint pass. The invalid areas are kept in screen coordinates, at most
// eight: an area inside another is dropped, one covering others replaces them, two are joined
// when their bounding box is no larger than both apart, and on overflow the whole screen is
// repainted. A pass paints each area from the topmost opaque window that covers all of it
// upwards, so what lies beneath a transparent window is drawn first; a transparent window that
// paints all of the area opaque after all leaves nothing to draw beneath it.
#include "gui/src/display.h"
#include "gui/src/draw.h"
#include "gui/src/multibuf.h"
#include "gui/src/wm.h"

namespace gui::wm {

// ---- types ----------------------------------------------------------------------------------

namespace {

constexpr int kMaxAreas = 8;

struct Areas {
  Rect area[kMaxAreas];
  int count;
};

// ---- variables ------------------------------------------------------------------------------

constinit Areas s_invalid{};
constinit bool s_painting = false;
constinit bool s_multibuf = false;

// ---- local functions ------------------------------------------------------------------------

void remove_at(int i) { s_invalid.area[i] = s_invalid.area[--s_invalid.count]; }

void add(Rect r) {
  for (;;) {
    for (int i = 0; i < s_invalid.count; ++i) {
      if (s_invalid.area[i].contains(r)) return;
    }
    for (int i = s_invalid.count - 1; i >= 0; --i) {
      if (r.contains(s_invalid.area[i])) remove_at(i);
    }
    int join = -1;
    for (int i = 0; i < s_invalid.count && join < 0; ++i) {
      if (bounding(s_invalid.area[i], r).area() <= s_invalid.area[i].area() + r.area()) join = i;
    }
    if (join < 0) break;
    r = bounding(s_invalid.area[join], r);
    remove_at(join);
  }
  if (s_invalid.count == kMaxAreas) {
    s_invalid.area[0] = display::screen();
    s_invalid.count = 1;
    return;
  }
  s_invalid.area[s_invalid.count++] = r;
}

bool covers(Window* w) {
  return !(w->flags & kTransparent) || (w->cls->opaque != nullptr && w->cls->opaque(w));
}

void paint_area(const Rect& area) {
  Window* base = nullptr;   // the topmost opaque window over all of the area
  Window* cover = nullptr;  // the topmost window that paints all of it opaque
  for_each_visible(area, [&](Window* w, const Rect& clip) {
    if (clip != area || !covers(w)) return;
    cover = w;
    if (!(w->flags & kTransparent)) base = w;
  });
  bool painting = base == nullptr;
  bool covered = cover != nullptr;
  for_each_visible(area, [&](Window* w, const Rect& clip) {
    painting = painting || w == base;
    covered = covered && w != cover;
    if (!painting || (covered && !(w->flags & kPaintCallsBack))) return;
    // Beneath the cover a callback still gets its paint, with nothing left to draw on.
    draw::begin_paint(covered ? kNothing : clip, w->x0, w->y0);
    send(w, WM_PAINT);
  });
}

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

void reset_invalid() {
  s_invalid.count = 0;
  s_painting = false;
  s_multibuf = false;
}

void invalidate_area(const Rect& screenArea) {
  const Rect r = intersection(screenArea, display::screen());
  if (!r.empty()) add(r);
}

bool paint() {
  if (s_painting || s_invalid.count == 0) return false;
  // Areas invalidated while painting wait for the next pass.
  const Areas due = s_invalid;
  s_invalid.count = 0;
  s_painting = true;
  if (s_multibuf) multibuf::begin_frame(due.area, due.count);
  for (int i = 0; i < due.count; ++i) paint_area(due.area[i]);
  if (s_multibuf) GUI_MULTIBUF_End();
  draw::reset();
  s_painting = false;
  return true;
}

}  // namespace gui::wm

int WM_MULTIBUF_Enable(int OnOff) {
  const bool old = gui::wm::s_multibuf;
  gui::wm::s_multibuf = OnOff != 0;
  return old;
}
