// The SLIDER widget, horizontal, drawn with the flexible skin: a shaft along the thumb's path
// with a rim, tick marks below it and the thumb, with a focus frame along the edges. It is
// transparent: what lies beneath shows around the shaft.
#include <algorithm>

#include "gui/gui_widgets.h"
#include "gui/src/draw.h"
#include "gui/src/widgets.h"
#include "gui/src/wm.h"

using namespace gui::wm;

// ---- local definitions ----------------------------------------------------------------------

namespace {

constexpr int kThumbWidth = 10;

// Greys; the pressed thumb is bluish.
constexpr SLIDER_SKINFLEX_PROPS default_props(GUI_COLOR innerTop, GUI_COLOR innerBottom) {
  return {.aColorFrame = {0xFF7C7C7Cu, 0xFF505050u},
          .aColorInner = {innerTop, innerBottom},
          .aColorShaft = {0xFF909090u, 0xFFE8E8E8u, 0xFFC0C0C0u},
          .ColorTick = 0xFF000000u,
          .ColorFocus = 0xFF000000u,
          .TickSize = 3,
          .ShaftSize = 3};
}

constexpr SLIDER_SKINFLEX_PROPS kDefaultProps[2] = {
    default_props(0xFFDCEBFAu, 0xFFA8C8ECu),  // SLIDER_SKINFLEX_PI_PRESSED
    default_props(0xFFF4F4F4u, 0xFFD0D0D0u),  // SLIDER_SKINFLEX_PI_UNPRESSED
};

// ---- types ----------------------------------------------------------------------------------

struct Slider : Window {
  int min = 0;
  int max = 100;
  int value = 0;
  int numTicks = 0;
  bool pressed = false;
};

// Window coordinates. The thumb's centre runs from `start` over `travel` pixels.
struct Layout {
  int start;
  int travel;
  int thumbTop;
  int thumbBottom;
};

// ---- variables ------------------------------------------------------------------------------

constinit SLIDER_SKINFLEX_PROPS s_props[2] = {kDefaultProps[0], kDefaultProps[1]};

// ---- local functions ------------------------------------------------------------------------

Layout layout_of(const Slider& s, const SLIDER_SKINFLEX_PROPS& props) {
  // Ticks take rows thumbBottom + 2 to thumbBottom + 1 + TickSize, so one gap row plus TickSize
  // rows are kept free: height 20 with TickSize 3 gives bottom 14 and ticks on rows 16 to 18.
  const int tickArea = s.numTicks > 0 ? std::max(props.TickSize, 0) + 1 : 0;
  const int bottom = std::max(1, s.height() - 2 - tickArea);
  return {1 + kThumbWidth / 2, std::max(0, s.width() - 2 - kThumbWidth), 1, bottom};
}

// Maps value linearly onto 0..travel, truncating, in 64 bits so range and product cannot overflow:
// min -50, max 50, travel 200, value 0 gives 50 * 200 / 100 = 100. An empty range gives 0.
int offset_of(const Slider& s, int value, int travel) {
  const long long range = static_cast<long long>(s.max) - s.min;
  return range > 0 ? int((static_cast<long long>(value) - s.min) * travel / range) : 0;
}

// The nearest value to the point.
int value_at(const Slider& s, int x, const Layout& l) {
  const long long range = static_cast<long long>(s.max) - s.min;
  if (range <= 0 || l.travel == 0) return s.min;
  const long long pos = std::clamp(x - l.start, 0, l.travel);
  // Rounds to the nearest value, halves upwards: range 100, travel 200, pos 3 gives (600 + 200) /
  // 400 = 2 for the exact 1.5. Points outside the travel clamp to min or max.
  return int(s.min + (2 * pos * range + l.travel) / (2LL * l.travel));
}

// Interpolates each 8-bit channel, alpha included, on its own: 100 towards 200 at step 1 of 4
// gives 125. Step 0 yields from, step == steps yields to, and no steps yields from.
GUI_COLOR gradient(GUI_COLOR from, GUI_COLOR to, int step, int steps) {
  if (steps <= 0) return from;
  GUI_COLOR out = 0;
  for (unsigned shift = 0; shift < 32; shift += 8) {
    const int a = int((from >> shift) & 0xFFu);
    const int b = int((to >> shift) & 0xFFu);
    out |= GUI_COLOR(a + (b - a) * step / steps) << shift;
  }
  return out;
}

// Nothing is cleared around the shaft: as a transparent kind, what lies below is painted first by
// the pass. Later fills overdraw earlier ones, so the thumb covers shaft and ticks.
void paint(const Slider& s) {
  using gui::draw::fill_rect;
  const SLIDER_SKINFLEX_PROPS& p =
      s_props[s.pressed ? SLIDER_SKINFLEX_PI_PRESSED : SLIDER_SKINFLEX_PI_UNPRESSED];
  const Layout l = layout_of(s, p);
  const int end = l.start + l.travel;
  if (p.ShaftSize > 0) {
    // Centres the shaft on the thumb: thumb rows 1..14 with ShaftSize 3 give rows 6..8.
    const int y0 = (l.thumbTop + l.thumbBottom) / 2 - p.ShaftSize / 2;
    const int y1 = y0 + p.ShaftSize - 1;
    // A rim only when three or more rows leave an inside; with exactly three the single inner row
    // gets aColorShaft[0], its gradient having zero steps.
    const int rim = p.ShaftSize >= 3 ? 1 : 0;
    if (rim) gui::draw::frame(l.start, y0, end, y1, p.aColorShaft[2], p.aColorShaft[2]);
    for (int y = y0 + rim; y <= y1 - rim; ++y) {
      fill_rect(l.start + rim, y, end - rim, y,
                gradient(p.aColorShaft[0], p.aColorShaft[1], y - y0 - rim, y1 - y0 - 2 * rim));
    }
  }
  for (int i = 0; i < s.numTicks; ++i) {
    // Ticks spread evenly over the travel: five ticks over 100 pixels land at offsets 0, 25, 50,
    // 75, 100; a single tick sits at start.
    const int x = l.start + (s.numTicks > 1 ? i * l.travel / (s.numTicks - 1) : 0);
    fill_rect(x, l.thumbBottom + 2, x, l.thumbBottom + 1 + p.TickSize, p.ColorTick);
  }
  const int x0 = l.start + offset_of(s, s.value, l.travel) - kThumbWidth / 2;
  const int x1 = x0 + kThumbWidth - 1;
  // Rows between the frame's top and bottom; steps is rows - 1 so the last inner row gets exactly
  // aColorInner[1].
  const int rows = l.thumbBottom - l.thumbTop - 1;
  for (int y = l.thumbTop + 1; y < l.thumbBottom; ++y) {
    fill_rect(x0 + 1, y, x1 - 1, y,
              gradient(p.aColorInner[0], p.aColorInner[1], y - l.thumbTop - 1, rows - 1));
  }
  gui::draw::frame(x0, l.thumbTop, x1, l.thumbBottom, p.aColorFrame[0], p.aColorFrame[1]);
  if (focus() == &s) gui::widgets::draw_focus(&s, p.ColorFocus);
}

void touch(Slider& s, const GUI_PID_STATE& state) {
  if (!state.Pressed) {
    if (!s.pressed) return;
    s.pressed = false;
    invalidate(&s);
    notify_parent(&s, WM_NOTIFICATION_RELEASED);
    return;
  }
  const bool clicked = !s.pressed;
  // Only start and travel are read, and neither depends on the settings, so the pressed entry
  // serves in either state.
  const int value = value_at(s, state.x, layout_of(s, s_props[SLIDER_SKINFLEX_PI_PRESSED]));
  const bool changed = value != s.value;
  s.pressed = true;
  s.value = value;
  if (clicked || changed) invalidate(&s);
  // Notifications last: the parent may run a nested pass.
  if (clicked) notify_parent(&s, WM_NOTIFICATION_CLICKED);
  if (changed) notify_parent(&s, WM_NOTIFICATION_VALUE_CHANGED);
}

// WM_PAINT goes to paint, WM_TOUCH to touch, the rest to WM_DefaultProc; with no opaque function
// the paint pass never counts a slider as covering its area.
constexpr WindowClass kSliderClass{gui::widgets::touch_widget_proc<Slider, paint, touch>,
                                   kTransparent | kFocusable};

Slider* slider(WM_HWIN hObj) { return window_of<Slider>(hObj, kSliderClass); }

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

WM_HWIN SLIDER_CreateEx(int x0, int y0, int xSize, int ySize, WM_HWIN hParent,
                        std::uint32_t WinFlags, int, int Id) {
  return handle(
      create<Slider>(kSliderClass, {x0, y0, xSize, ySize, hParent, WinFlags, nullptr, Id, 0}));
}

void SLIDER_SetRange(WM_HWIN hObj, int Min, int Max) {
  Slider* s = slider(hObj);
  // Min == Max is allowed: the thumb then stays at start and any touch yields Min. An unchanged
  // range repaints nothing.
  if (s == nullptr || Min > Max || (s->min == Min && s->max == Max)) return;
  s->min = Min;
  s->max = Max;
  // Value 80 under a new range 0..50 becomes 50 and the parent hears VALUE_CHANGED; the repaint
  // happens regardless, as thumb offsets move with the range.
  const int value = std::clamp(s->value, Min, Max);
  const bool changed = value != s->value;
  s->value = value;
  invalidate(s);
  if (changed) notify_parent(s, WM_NOTIFICATION_VALUE_CHANGED);
}

void SLIDER_SetNumTicks(WM_HWIN hObj, int NumTicks) {
  Slider* s = slider(hObj);
  if (s == nullptr || NumTicks < 0 || s->numTicks == NumTicks) return;
  s->numTicks = NumTicks;
  invalidate(s);
}

int SLIDER_GetValue(WM_HWIN hObj) {
  const Slider* s = slider(hObj);
  return s != nullptr ? s->value : 0;
}

void SLIDER_GetSkinFlexProps(SLIDER_SKINFLEX_PROPS* pProps, int Index) {
  if (pProps != nullptr && (Index == 0 || Index == 1)) *pProps = s_props[Index];
}

void SLIDER_SetSkinFlexProps(const SLIDER_SKINFLEX_PROPS* pProps, int Index) {
  // Shared by all sliders; none is invalidated here, so the change shows at each one's next paint.
  if (pProps != nullptr && (Index == 0 || Index == 1)) s_props[Index] = *pProps;
}

void gui::widgets::reset_slider_defaults() {
  s_props[0] = kDefaultProps[0];
  s_props[1] = kDefaultProps[1];
}
