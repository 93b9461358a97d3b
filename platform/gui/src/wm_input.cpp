// Pointer input: one queued state per pass goes to the window that holds the capture, else to
// the topmost window under the point. A press captures the pointer until the release and gives
// a focusable widget the focus; a state equal to the last one handled is dropped.
#include "gui/src/motion.h"
#include "gui/src/pid.h"
#include "gui/src/wm.h"

namespace gui::wm {

// ---- types ----------------------------------------------------------------------------------

namespace {

struct Pointer {
  GUI_PID_STATE last;
  bool haveLast;
  Window* capture;
  Window* focus;
};

// ---- variables ------------------------------------------------------------------------------

constinit Pointer s_pointer{};

// ---- local functions ------------------------------------------------------------------------

bool same(const GUI_PID_STATE& a, const GUI_PID_STATE& b) {
  return a.x == b.x && a.y == b.y && a.Pressed == b.Pressed;
}

void set_focus(Window* window) {
  if (window == s_pointer.focus) return;
  Window* old = s_pointer.focus;
  s_pointer.focus = window;
  if (old != nullptr) invalidate(old);
  invalidate(window);
}

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

void reset_input() { s_pointer = {}; }

Window* hit(int x, int y) {
  Window* top = nullptr;
  for_each_visible({x, y, x, y}, [&](Window* w, const Rect&) { top = w; });
  return top;
}

Window* focus() { return s_pointer.focus; }

bool handle_pointer() {
  GUI_PID_STATE state;
  if (!pid::active() || !pid::take(state)) return false;
  const bool wasPressed = s_pointer.haveLast && s_pointer.last.Pressed;
  if (s_pointer.haveLast && same(state, s_pointer.last)) return true;
  // A press acts only on a window shown when it arrives: a glide it ends may switch windows.
  if (state.Pressed && !wasPressed && motion::enabled()) motion::end_glide_unless_at(state.x, state.y);
  // Everything is settled before a message goes out: a callback may run a nested pass.
  s_pointer.last = state;
  s_pointer.haveLast = true;
  Window* target = s_pointer.capture != nullptr ? s_pointer.capture : hit(state.x, state.y);
  if (!state.Pressed) {
    s_pointer.capture = nullptr;
  } else if (!wasPressed) {
    s_pointer.capture = target;
    if (target != nullptr && (target->flags & kFocusable)) set_focus(target);
  }
  if (motion::enabled()) motion::on_pointer(state, wasPressed);
  if (target == nullptr) return true;
  GUI_PID_STATE local = state;
  local.x -= target->x0;
  local.y -= target->y0;
  send(target, WM_TOUCH, &local);
  return true;
}

void forget(const Window* window) {
  if (s_pointer.capture == window) s_pointer.capture = nullptr;
  if (s_pointer.focus == window) s_pointer.focus = nullptr;
  motion::forget(window);
}

}  // namespace gui::wm
