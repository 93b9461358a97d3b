// The window tree: the desktop, creation, visibility, messages, and deletion of ended dialogs.
#include <algorithm>

#include "gui/src/display.h"
#include "gui/src/wm.h"

namespace gui::wm {

// ---- local definitions ----------------------------------------------------------------------

namespace {

// Clamping to plus or minus 16383 leaves room for the derived corner: x0 + width - 1 starts from a
// clamped x0 and stays in 16 bits. A parent at x 16000 plus x0 1000 gives 16383.
constexpr int kCoordinateLimit = 0x3FFF;  // keeps every corner inside 16 bits

// ---- variables ------------------------------------------------------------------------------

constinit Window* s_desktop = nullptr;

// ---- local functions ------------------------------------------------------------------------

// Nothing lies beneath the desktop: it clears what no window covers to the background.
void desktop_proc(Window* window, WM_MESSAGE* msg) {
  if (msg->MsgId == WM_PAINT) {
    GUI_ClearRect(0, 0, window->width() - 1, window->height() - 1);
  } else {
    to_callback(window, msg);
  }
}

// The desktop class adds no flags, so init sets kVisible itself; plain windows send every message,
// WM_PAINT included, to their callback.
constexpr WindowClass kDesktopClass{desktop_proc, 0};
constexpr WindowClass kPlainClass{nullptr, kPaintCallsBack};

std::int16_t coordinate(long long value) {
  return static_cast<std::int16_t>(
      std::clamp<long long>(value, -kCoordinateLimit, kCoordinateLimit));
}

// The desktop is depth 0; link refuses parents at depth 7, so no window lies deeper than kMaxDepth
// - 1 and the walks' clip stack never overflows.
int depth_of(const Window* window) {
  int depth = 0;
  for (const Window* w = window; w->parent != nullptr; w = w->parent) ++depth;
  return depth;
}

// Pre-order walk from the desktop; it stops at the first ended window, so that window's children
// are never searched.
Window* find_ended() {
  Window* w = s_desktop;
  while (w != nullptr) {
    if (w->flags & kEnded) return w;
    if (w->firstChild != nullptr) {
      w = w->firstChild;
      continue;
    }
    while (w != nullptr && w->next == nullptr) w = w->parent;
    if (w != nullptr) w = w->next;
  }
  return nullptr;
}

void unlink(Window* window) {
  Window** link = &window->parent->firstChild;
  while (*link != window) link = &(*link)->next;
  *link = window->next;
}

// Children first, so that no freed record is read again.
void destroy(Window* root) {
  // Invalidated while still linked, since visible_area walks the parent chain; the repaint then
  // shows what lay beneath.
  invalidate(root);
  unlink(root);
  Window* w = root;
  // Post-order freeing without a stack: a freed leaf's parent takes the leaf's sibling as
  // firstChild, so the parent becomes a leaf once its children are gone. Root R with children A,
  // B: A is freed, then B, then R.
  for (;;) {
    if (w->firstChild != nullptr) {
      w = w->firstChild;
      continue;
    }
    Window* up = w->parent;
    Window* sibling = w->next;
    const bool last = w == root;
    // Before the free, so capture and focus never point at a returned block.
    forget(w);
    pool::free(w);
    if (last) return;
    up->firstChild = sibling;
    w = sibling != nullptr ? sibling : up;
  }
}

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

void reset() { s_desktop = nullptr; }

bool init() {
  const Rect screen = display::screen();
  void* block = alloc_window(sizeof(Window));
  if (block == nullptr) return false;
  auto* w = new (block) Window();
  w->cls = &kDesktopClass;
  w->x1 = coordinate(screen.x1);
  w->y1 = coordinate(screen.y1);
  w->flags = kVisible;  // and valid: GUI_Init clears the screen to its background
  s_desktop = w;
  return true;
}

Window* desktop() { return s_desktop; }

WM_HWIN handle(const Window* window) { return window != nullptr ? pool::offset_of(window) : 0; }

Window* window(WM_HWIN hWin) {
  return hWin != 0 ? static_cast<Window*>(pool::window_at(hWin)) : nullptr;
}

void* alloc_window(std::size_t bytes) { return pool::alloc(bytes, pool::Kind::window); }

Window* link(Window* w, const WindowClass& cls, const CreateArgs& args) {
  Window* parent = args.parent != 0 ? window(args.parent) : s_desktop;
  if (parent == nullptr || depth_of(parent) + 1 >= kMaxDepth) {
    pool::free(w);
    return nullptr;
  }
  w->cls = &cls;
  w->cb = args.cb;
  w->parent = parent;
  w->x0 = coordinate(static_cast<long long>(parent->x0) + args.x0);
  w->y0 = coordinate(static_cast<long long>(parent->y0) + args.y0);
  w->x1 = coordinate(static_cast<long long>(w->x0) + args.width - 1);
  w->y1 = coordinate(static_cast<long long>(w->y0) + args.height - 1);
  w->id = static_cast<std::int16_t>(args.id);
  w->flags = cls.flags;
  if (args.style & WM_CF_SHOW) w->flags |= kVisible;
  if (args.style & WM_CF_HASTRANS) w->flags |= kTransparent;
  // Appended last, so the new window lies above its siblings.
  Window** end = &parent->firstChild;
  while (*end != nullptr) end = &(*end)->next;
  *end = w;
  invalidate(w);
  return w;
}

// Any hidden window on the way up yields kNothing; otherwise the area is cut by each ancestor's
// rect.
Rect visible_area(const Window* window) {
  Rect area = window->rect();
  for (const Window* w = window; w != nullptr; w = w->parent) {
    if (!(w->flags & kVisible)) return kNothing;
    area = intersection(area, w->rect());
  }
  return area;
}

void send(Window* window, WM_MESSAGE* msg) {
  // Set here, so procs and callbacks see the receiving window's handle.
  msg->hWin = handle(window);
  if (window->cls->proc != nullptr) {
    window->cls->proc(window, msg);
  } else {
    to_callback(window, msg);
  }
}

void send(Window* window, int msgId, void* data) {
  WM_MESSAGE msg{};
  msg.MsgId = msgId;
  msg.Data.p = data;
  send(window, &msg);
}

void to_callback(Window* window, WM_MESSAGE* msg) {
  if (window->cb != nullptr) {
    window->cb(msg);
  } else {
    WM_DefaultProc(msg);
  }
}

// The desktop has no parent, so its notifications go nowhere.
void notify_parent(Window* window, int code) {
  if (window->parent == nullptr) return;
  WM_MESSAGE msg{};
  msg.MsgId = WM_NOTIFY_PARENT;
  msg.hWinSrc = handle(window);
  msg.Data.v = code;
  send(window->parent, &msg);
}

void invalidate(Window* window) { invalidate_area(visible_area(window)); }

// Searches from the desktop again after each deletion, since destroy reshapes the tree.
bool delete_ended() {
  bool any = false;
  while (Window* ended = find_ended()) {
    destroy(ended);
    any = true;
  }
  return any;
}

}  // namespace gui::wm

using namespace gui::wm;

WM_HWIN WM_GetDesktopWindow() { return handle(desktop()); }

WM_HWIN WM_CreateWindowAsChild(int x0, int y0, int width, int height, WM_HWIN hParent,
                               std::uint32_t Style, WM_CALLBACK* cb, int NumExtraBytes) {
  return handle(
      create<Window>(kPlainClass, {x0, y0, width, height, hParent, Style, cb, 0, NumExtraBytes}));
}

void WM_ShowWindow(WM_HWIN hWin) {
  Window* w = window(hWin);
  // Already visible: nothing to repaint.
  if (w == nullptr || (w->flags & kVisible)) return;
  w->flags |= kVisible;
  invalidate(w);
}

void WM_HideWindow(WM_HWIN hWin) {
  Window* w = window(hWin);
  if (w == nullptr || !(w->flags & kVisible)) return;
  invalidate(w);  // while it still counts as visible
  w->flags &= static_cast<std::uint16_t>(~kVisible);
}

void WM_InvalidateWindow(WM_HWIN hWin) {
  if (Window* w = window(hWin)) invalidate(w);
}

// Does nothing, so messages no handler takes are dropped.
void WM_DefaultProc(WM_MESSAGE*) {}
