// The WINDOW widget: a plain opaque window that passes every message, child notifications
// among them, to its callback.
#include "gui/gui_widgets.h"
#include "gui/src/wm.h"

using namespace gui::wm;

// ---- local functions ------------------------------------------------------------------------

namespace {

void window_proc(Window* window, WM_MESSAGE* msg) {
  if (msg->MsgId == WM_PAINT) GUI_ClearRect(0, 0, window->width() - 1, window->height() - 1);
  to_callback(window, msg);
}

constexpr WindowClass kWindowClass{window_proc, kPaintCallsBack};

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

WM_HWIN WINDOW_CreateEx(int x0, int y0, int xSize, int ySize, WM_HWIN hParent,
                        std::uint32_t WinFlags, int, int Id, WM_CALLBACK* cb) {
  return handle(create<Window>(kWindowClass, {x0, y0, xSize, ySize, hParent, WinFlags, cb, Id, 0}));
}

// Dialog items appear with their dialog.
WM_HWIN WINDOW_CreateIndirect(const GUI_WIDGET_CREATE_INFO* pCreateInfo, WM_HWIN hParent, int x0,
                              int y0, WM_CALLBACK* cb) {
  const GUI_WIDGET_CREATE_INFO& ci = *pCreateInfo;
  return handle(
      create<Window>(kWindowClass, {ci.x0 + x0, ci.y0 + y0, ci.xSize, ci.ySize, hParent,
                                    ci.Flags | WM_CF_SHOW, cb, ci.Id, int(ci.NumExtraBytes)}));
}
