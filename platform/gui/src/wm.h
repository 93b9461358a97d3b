// The window manager inside the library: windows as records in the pool, their tree, and the
// services the widgets and the passes share.
#pragma once

#include <cstdint>
#include <new>
#include <type_traits>

#include "gui/gui_wm.h"
#include "gui/src/geometry.h"
#include "gui/src/pool.h"

namespace gui::wm {

struct Window;

// What makes a kind of window: its message handler (nullptr: the window's callback gets every
// message), the flags every window of the kind has and, for a transparent kind, whether a
// window's paint covers its whole area with opaque pixels after all (nullptr: never).
struct WindowClass {
  void (*proc)(Window* window, WM_MESSAGE* msg);
  std::uint16_t flags;
  bool (*opaque)(Window* window) = nullptr;
};

enum Flag : std::uint16_t {
  kVisible = 1u << 0,      // the window's own visibility flag
  kTransparent = 1u << 1,  // its paint leaves parts of its area to what lies beneath
  kFocusable = 1u << 2,    // a press gives it the focus
  kEnded = 1u << 3,        // deleted at the start of the next outermost pass
  kPaintCallsBack = 1u << 4,  // its paint passes WM_PAINT on to the window's callback
};

// Children are stacked in creation order: firstChild is the lowest, each next lies above.
struct Window {
  const WindowClass* cls;
  WM_CALLBACK* cb;
  Window* parent;
  Window* firstChild;
  Window* next;
  std::int16_t x0;  // screen coordinates, both corners included
  std::int16_t y0;
  std::int16_t x1;
  std::int16_t y1;
  std::int16_t id;
  std::uint16_t flags;

  Rect rect() const { return {x0, y0, x1, y1}; }
  int width() const { return x1 - x0 + 1; }
  int height() const { return y1 - y0 + 1; }
};

// Levels of the tree, the desktop the first: the walks keep one clip a level on the stack.
inline constexpr int kMaxDepth = 8;

struct CreateArgs {
  int x0;  // relative to the parent
  int y0;
  int width;
  int height;
  WM_HWIN parent;  // 0: the desktop
  std::uint32_t style;
  WM_CALLBACK* cb;
  int id;
  int extraBytes;
};

// ---- the tree (wm_tree.cpp) ------------------------------------------------------------------

void reset();
bool init();  // the desktop over the whole screen; false without room in the pool
Window* desktop();

WM_HWIN handle(const Window* window);
Window* window(WM_HWIN hWin);  // nullptr for 0 and for anything that is not a live window

void* alloc_window(std::size_t bytes);
// Links a window whose record the caller has constructed; nullptr (and the record freed) when
// the parent is too deep.
Window* link(Window* window, const WindowClass& cls, const CreateArgs& args);

template <class W>
W* create(const WindowClass& cls, const CreateArgs& args) {
  static_assert(std::is_base_of_v<Window, W> && std::is_trivially_destructible_v<W>);
  void* block = alloc_window(sizeof(W) + std::size_t(args.extraBytes > 0 ? args.extraBytes : 0));
  if (block == nullptr) return nullptr;
  return static_cast<W*>(link(new (block) W(), cls, args));
}

// The window of that kind behind a handle, or nullptr.
template <class W>
W* window_of(WM_HWIN hWin, const WindowClass& cls) {
  Window* w = window(hWin);
  return w != nullptr && w->cls == &cls ? static_cast<W*>(w) : nullptr;
}

// Calls visit(window, clip) for each window that is visible on the screen and whose area, cut
// down by its ancestors, meets `area`, in painting order (lowest first), with that cut-down
// area as clip. Windows outside `area` are skipped with their children.
template <class Visit>
void for_each_visible(const Rect& area, Visit&& visit) {
  Rect clips[kMaxDepth];
  Window* w = desktop();
  if (w == nullptr) return;
  int depth = 0;
  clips[0] = area;
  for (;;) {
    const Rect clip = intersection(clips[depth], w->rect());
    if ((w->flags & kVisible) && !clip.empty()) {
      visit(w, clip);
      if (w->firstChild != nullptr) {
        clips[++depth] = clip;
        w = w->firstChild;
        continue;
      }
    }
    while (w->next == nullptr) {
      if (depth == 0) return;
      w = w->parent;
      --depth;
    }
    if (depth == 0) return;
    w = w->next;
  }
}

// The part of the window on the screen: its area cut down by its ancestors; empty while it or
// one of them is hidden.
Rect visible_area(const Window* window);

void send(Window* window, WM_MESSAGE* msg);
void send(Window* window, int msgId, void* data = nullptr);
void to_callback(Window* window, WM_MESSAGE* msg);  // its callback, else WM_DefaultProc
void notify_parent(Window* window, int code);
void invalidate(Window* window);
// Deletes the windows of ended dialogs with their children; true if there were any.
bool delete_ended();

// ---- painting (wm_paint.cpp) ----------------------------------------------------------------

void invalidate_area(const Rect& screenArea);
void reset_invalid();
bool paint();  // every invalid area into one frame; false when nothing was invalid

// ---- input (wm_input.cpp) -------------------------------------------------------------------

void reset_input();
Window* hit(int x, int y);  // the topmost visible window at the point
Window* focus();
bool handle_pointer();              // one state from the queue; false when none waited
void forget(const Window* window);  // before a window is deleted

}  // namespace gui::wm
