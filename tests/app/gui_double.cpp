// The recording stand-in for the graphics library and the kernel's delay (see gui_double.h).
#include "gui_double.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "kernel/task.h"

namespace gui_double {
namespace {

// ---- state ----------------------------------------------------------------------------------

// The library's own skin defaults; the pressed ones differ in every field, so that a test sees
// which record ended up where.
constexpr SLIDER_SKINFLEX_PROPS kUnpressedDefaults = {{0xFF7C7C7Cu, 0xFF4C4C4Cu},
                                                      {0xFFF4F4F4u, 0xFFDADADAu},
                                                      {0xFF909090u, 0xFFE8E8E8u, 0xFFC0C0C0u},
                                                      0xFF000000u,
                                                      0xFF000000u,
                                                      3,
                                                      3};
constexpr SLIDER_SKINFLEX_PROPS kPressedDefaults = {{0xFF3399FFu, 0xFF1166CCu},
                                                    {0xFFCCE5FFu, 0xFF99CCFFu},
                                                    {0xFF707070u, 0xFFD0D0D0u, 0xFFA0A0A0u},
                                                    0xFF202020u,
                                                    0xFF101010u,
                                                    4,
                                                    5};

// Far more calls than a construction and a test's messages make: a task body that never reaches
// its loop delay ends here instead of hanging the suite.
constexpr std::size_t kMaxCalls = 100000;

// All of the double's state lives in one value, so reset() can restore every default with a single
// assignment. Every function reaches it through lib().
struct Library {
  // Only reset() adds the desktop entry. Until reset has run, make() throws from window(kDesktop)
  // for any top-level window.
  std::map<WM_HWIN, Window> windows;
  // Handles in creation order, including windows made through the indirect calls for dialog items.
  std::vector<WM_HWIN> created;
  std::vector<Call> calls;
  // Handles start at 100, well above kDesktop, and count up. So no created window ever has handle
  // 0, and 0 can mean "no window" in the checks below.
  WM_HWIN nextHandle = 100;
  // Index 0 holds the pressed record and index 1 the unpressed one, matching skin() in the header.
  // Because the two defaults differ in every field, a test can tell which record was copied where.
  SLIDER_SKINFLEX_PROPS skins[2] = {kPressedDefaults, kUnpressedDefaults};
  // The last value passed to WM_MULTIBUF_Enable. The next call returns it as the previous setting.
  int multibuf = 0;
  int motion = 0;
  // vTaskDelay counts only the delays of exactly this many ticks. Delays of any other length pass
  // through without touching loopDelaysLeft.
  std::uint32_t loopTicks = 20;
  int loopDelaysLeft = 2;
  // An empty function means GUI_Exec runs no hook.
  std::function<void()> onGuiExec;
};

// A function-local static, built on first use. The test side and the library's functions share
// this one instance.
Library& lib() {
  static Library s_lib;
  return s_lib;
}

// ---- local functions ------------------------------------------------------------------------

template <typename... Args>
void record(const char* fn, Args... args) {
  // The limit is checked before the call is appended, so the log never grows past kMaxCalls
  // entries.
  if (lib().calls.size() >= kMaxCalls) throw std::runtime_error("the task body ran away");
  // Arguments are kept in the order the caller passed them, so tests compare whole calls
  // positionally.
  lib().calls.push_back(call(fn, args...));
}

// Parent 0 stands for the desktop. The new handle is appended last to the parent's children, which
// puts it on top of the stack. If the parent is unknown, window() throws after the handle counter
// has moved on but before anything is stored.
WM_HWIN make(Window w) {
  if (w.parent == 0) w.parent = kDesktop;
  const WM_HWIN h = lib().nextHandle++;
  window(w.parent).children.push_back(h);
  lib().windows.emplace(h, std::move(w));
  lib().created.push_back(h);
  return h;
}

// Builds the record without storing or logging it. The window starts visible only when WM_CF_SHOW
// is set, so a WM_CF_HIDE creation starts hidden.
Window make_widget(const char* kind, int x0, int y0, int xSize, int ySize, WM_HWIN hParent,
                   std::uint32_t flags, int exFlags, int id) {
  Window w;
  w.kind = kind;
  w.parent = hParent;
  w.x = x0;
  w.y = y0;
  w.width = xSize;
  w.height = ySize;
  w.flags = flags;
  w.exFlags = exFlags;
  w.id = id;
  w.visible = (flags & WM_CF_SHOW) != 0;
  return w;
}

// The position is the create-info offset plus the caller's offset: an x0 of 10 in the info and an
// x0 of 5 passed in gives x 15. Para becomes exFlags. Nothing is recorded here, so a dialog's
// items appear in the log only through GUI_CreateDialogBox.
WM_HWIN make_indirect(const char* kind, const GUI_WIDGET_CREATE_INFO* p, WM_HWIN hParent, int x0, int y0,
                      WM_CALLBACK* cb) {
  Window w = make_widget(kind, p->x0 + x0, p->y0 + y0, p->xSize, p->ySize, hParent, p->Flags, p->Para, p->Id);
  w.cb = cb;
  w.extraBytes = static_cast<int>(p->NumExtraBytes);
  return make(std::move(w));
}

// A widget made by one of the *_CreateEx calls, which all take the same arguments.
WM_HWIN create_widget(const char* fn, int x0, int y0, int xSize, int ySize, WM_HWIN hParent,
                      std::uint32_t flags, int exFlags, int id) {
  // The creation is logged before the window exists. So the log shows it ahead of any call made on
  // the returned handle.
  record(fn, x0, y0, xSize, ySize, hParent, flags, exFlags, id);
  return make(make_widget(fn, x0, y0, xSize, ySize, hParent, flags, exFlags, id));
}

// Handle 0 is ignored. Any other handle must exist, or window() throws.
void set_visible(WM_HWIN hWin, bool visible) {
  if (hWin != 0) window(hWin).visible = visible;
}

// With named true, keeps the calls whose name is in fns; with named false, keeps the rest. The log
// order is preserved, and an empty fns with named false returns the whole log.
std::vector<Call> filtered(const std::vector<std::string>& fns, bool named) {
  std::vector<Call> out;
  for (const Call& c : lib().calls) {
    if ((std::find(fns.begin(), fns.end(), c.fn) != fns.end()) == named) out.push_back(c);
  }
  return out;
}

// Searches depth first in stacking order: each child is checked, then its subtree, before the next
// sibling. The first match wins, so when several items share an id, the bottom-most one is
// returned. Returns 0 when nothing matches.
WM_HWIN find_item(WM_HWIN hParent, int id) {
  for (const WM_HWIN h : window(hParent).children) {
    if (window(h).id == id) return h;
    if (const WM_HWIN inner = find_item(h, id); inner != 0) return inner;
  }
  return 0;
}

}  // namespace

// ---- test side ------------------------------------------------------------------------------

void reset(std::uint32_t loopTicks, int loopDelays) {
  // Assigning a fresh Library restores the skin defaults, the handle counter and the hook before
  // the loop settings are overridden.
  lib() = Library{};
  lib().loopTicks = loopTicks;
  lib().loopDelaysLeft = loopDelays;
  Window desktop;
  desktop.kind = "desktop";
  // The desktop starts visible and has no parent entry. on_panel stops its walk when it reaches
  // it.
  desktop.visible = true;
  lib().windows.emplace(kDesktop, std::move(desktop));
}

const std::vector<Call>& calls() { return lib().calls; }

void clear_calls() { lib().calls.clear(); }

std::vector<Call> calls_of(const std::vector<std::string>& fns) { return filtered(fns, true); }

std::vector<Call> calls_except(const std::vector<std::string>& fns) { return filtered(fns, false); }

const std::vector<WM_HWIN>& created() { return lib().created; }

// Throws logic_error with the handle in the message rather than inserting an empty window.
Window& window(WM_HWIN hWin) {
  const auto it = lib().windows.find(hWin);
  if (it == lib().windows.end()) throw std::logic_error("no window " + std::to_string(hWin));
  return it->second;
}

// Walks from the window up through its parents, stopping before the desktop. Any hidden window on
// the way gives false. For kDesktop itself the loop never runs, so the result is true.
bool on_panel(WM_HWIN hWin) {
  for (; hWin != kDesktop; hWin = window(hWin).parent) {
    if (!window(hWin).visible) return false;
  }
  return true;
}

// Clamps to the slider's current range. With the default 0 to 100, a value of 150 is stored as
// 100; after SLIDER_SetRange(h, 0, 9), a value of 12 is stored as 9.
void set_slider_value(WM_HWIN hSlider, int value) {
  Window& s = window(hSlider);
  s.value = std::clamp(value, s.min, s.max);
}

void set_checked(WM_HWIN hCheckbox, bool checked) { window(hCheckbox).checked = checked; }

// The parent's callback is called directly and nothing is recorded. The log therefore holds only
// the calls the callback makes, and the parent must have a callback.
void notify_parent(WM_HWIN hWidget, int code) {
  const WM_HWIN hParent = window(hWidget).parent;
  WM_MESSAGE msg{};
  msg.MsgId = WM_NOTIFY_PARENT;
  msg.hWin = hParent;
  msg.hWinSrc = hWidget;
  msg.Data.v = code;
  window(hParent).cb(&msg);
}

SLIDER_SKINFLEX_PROPS skin(int index) { return lib().skins[index]; }

// Replaces any earlier hook; passing an empty function turns it off.
void on_gui_exec(std::function<void()> hook) { lib().onGuiExec = std::move(hook); }

}  // namespace gui_double

// ---- the library's and the kernel's functions -----------------------------------------------

using namespace gui_double;

// The double never draws, so no pixel is ever read through it.
const GUI_BITMAP_METHODS GUI_BitmapMethods8888I = {nullptr};

// The delay is logged first, then counted only when it equals loopTicks. With the defaults 20 and
// 2, a 5000-tick delay passes through, the first 20-tick delay leaves 1, and the second throws
// EndOfTask, which is still logged.
void vTaskDelay(TickType_t ticks) {
  record("vTaskDelay", ticks);
  if (ticks == lib().loopTicks && --lib().loopDelaysLeft == 0) throw EndOfTask{};
}

int GUI_Init() {
  record("GUI_Init");
  return 0;
}

// std::exchange returns the setting it replaces, so the first call after reset returns 0.
int WM_MULTIBUF_Enable(int OnOff) {
  record("WM_MULTIBUF_Enable", OnOff);
  return std::exchange(lib().multibuf, OnOff);
}

int WM_MOTION_Enable(int OnOff) {
  record("WM_MOTION_Enable", OnOff);
  return std::exchange(lib().motion, OnOff);
}

int WM_Exec1() {
  record("WM_Exec1");
  return 0;
}

// The hook runs after this GUI_Exec is logged, so it sees that entry at the end of calls().
int GUI_Exec() {
  record("GUI_Exec");
  if (lib().onGuiExec) lib().onGuiExec();
  return 0;
}

WM_HWIN WM_GetDesktopWindow() {
  record("WM_GetDesktopWindow");
  return kDesktop;
}

// Style becomes the flags, while exFlags and id stay 0. The callback and the extra byte count are
// kept on the window.
WM_HWIN WM_CreateWindowAsChild(int x0, int y0, int width, int height, WM_HWIN hParent, std::uint32_t Style,
                               WM_CALLBACK* cb, int NumExtraBytes) {
  record("WM_CreateWindowAsChild", x0, y0, width, height, hParent, Style, cb, NumExtraBytes);
  Window w = make_widget("WM_CreateWindowAsChild", x0, y0, width, height, hParent, Style, 0, 0);
  w.cb = cb;
  w.extraBytes = NumExtraBytes;
  return make(std::move(w));
}

// Unlike create_widget, this keeps the callback, so WINDOW_CreateEx windows can receive
// notify_parent messages.
WM_HWIN WINDOW_CreateEx(int x0, int y0, int xSize, int ySize, WM_HWIN hParent, std::uint32_t WinFlags,
                        int ExFlags, int Id, WM_CALLBACK* cb) {
  record("WINDOW_CreateEx", x0, y0, xSize, ySize, hParent, WinFlags, ExFlags, Id, cb);
  Window w = make_widget("WINDOW_CreateEx", x0, y0, xSize, ySize, hParent, WinFlags, ExFlags, Id);
  w.cb = cb;
  return make(std::move(w));
}

// Not recorded; reached through a dialog table's pfCreateIndirect.
WM_HWIN WINDOW_CreateIndirect(const GUI_WIDGET_CREATE_INFO* pCreateInfo, WM_HWIN hParent, int x0, int y0,
                              WM_CALLBACK* cb) {
  return make_indirect("WINDOW_CreateIndirect", pCreateInfo, hParent, x0, y0, cb);
}

WM_HWIN IMAGE_CreateEx(int x0, int y0, int xSize, int ySize, WM_HWIN hParent, std::uint32_t WinFlags,
                       int ExFlags, int Id) {
  return create_widget("IMAGE_CreateEx", x0, y0, xSize, ySize, hParent, WinFlags, ExFlags, Id);
}

WM_HWIN IMAGE_CreateIndirect(const GUI_WIDGET_CREATE_INFO* pCreateInfo, WM_HWIN hParent, int x0, int y0,
                             WM_CALLBACK* cb) {
  return make_indirect("IMAGE_CreateIndirect", pCreateInfo, hParent, x0, y0, cb);
}

WM_HWIN SLIDER_CreateEx(int x0, int y0, int xSize, int ySize, WM_HWIN hParent, std::uint32_t WinFlags,
                        int ExFlags, int Id) {
  return create_widget("SLIDER_CreateEx", x0, y0, xSize, ySize, hParent, WinFlags, ExFlags, Id);
}

WM_HWIN CHECKBOX_CreateEx(int x0, int y0, int xSize, int ySize, WM_HWIN hParent, std::uint32_t WinFlags,
                          int ExFlags, int Id) {
  return create_widget("CHECKBOX_CreateEx", x0, y0, xSize, ySize, hParent, WinFlags, ExFlags, Id);
}

// Only the window's own flag changes. Whether it can actually be seen depends on its ancestors, as
// on_panel checks.
void WM_ShowWindow(WM_HWIN hWin) {
  record("WM_ShowWindow", hWin);
  set_visible(hWin, true);
}

void WM_HideWindow(WM_HWIN hWin) {
  record("WM_HideWindow", hWin);
  set_visible(hWin, false);
}

// Logged only; the double never repaints.
void WM_InvalidateWindow(WM_HWIN hWin) { record("WM_InvalidateWindow", hWin); }

void WM_DefaultProc(WM_MESSAGE* pMsg) { record("WM_DefaultProc", pMsg->MsgId, pMsg->hWin); }

// Item 0 becomes the dialog, created under hParent at x0, y0 with cb. The remaining items go under
// the dialog at offset 0, 0 with no callback. All of them are made visible whatever their flags
// say. WM_INIT_DIALOG then goes to cb before returning, so the callback's calls follow this entry
// in the log.
WM_HWIN GUI_CreateDialogBox(const GUI_WIDGET_CREATE_INFO* paWidget, int NumWidgets, WM_CALLBACK* cb,
                            WM_HWIN hParent, int x0, int y0) {
  record("GUI_CreateDialogBox", paWidget, NumWidgets, cb, hParent, x0, y0);
  const WM_HWIN hDialog = paWidget[0].pfCreateIndirect(&paWidget[0], hParent, x0, y0, cb);
  window(hDialog).visible = true;
  for (int i = 1; i < NumWidgets; ++i) {
    window(paWidget[i].pfCreateIndirect(&paWidget[i], hDialog, 0, 0, nullptr)).visible = true;
  }
  WM_MESSAGE msg{};
  msg.MsgId = WM_INIT_DIALOG;
  msg.hWin = hDialog;
  cb(&msg);
  return hDialog;
}

WM_HWIN WM_GetDialogItem(WM_HWIN hDialog, int Id) {
  record("WM_GetDialogItem", hDialog, Id);
  // A zero dialog returns 0 without a search; otherwise find_item searches the dialog's whole
  // subtree.
  return hDialog == 0 ? 0 : find_item(hDialog, Id);
}

// The dialog is hidden and marked ended but stays in the window map and in its parent's children.
void GUI_EndDialog(WM_HWIN hDialog, int r) {
  record("GUI_EndDialog", hDialog, r);
  if (hDialog == 0) return;
  window(hDialog).visible = false;
  window(hDialog).ended = true;
}

void IMAGE_SetBitmap(WM_HWIN hObj, const GUI_BITMAP* pBitmap) {
  record("IMAGE_SetBitmap", hObj, pBitmap);
  if (hObj != 0) window(hObj).bitmap = pBitmap;
}

// Logged only; the window's bitmap field stays unchanged.
void IMAGE_SetBMP(WM_HWIN hObj, const void* pData, std::uint32_t FileSize) {
  record("IMAGE_SetBMP", hObj, pData, FileSize);
}

// The current value is pulled into the new range: a value of 50 becomes 9 under SetRange(h, 0, 9),
// while 0 stays 0.
void SLIDER_SetRange(WM_HWIN hObj, int Min, int Max) {
  record("SLIDER_SetRange", hObj, Min, Max);
  if (hObj == 0) return;
  Window& s = window(hObj);
  s.min = Min;
  s.max = Max;
  s.value = std::clamp(s.value, Min, Max);
}

void SLIDER_SetNumTicks(WM_HWIN hObj, int NumTicks) {
  record("SLIDER_SetNumTicks", hObj, NumTicks);
  if (hObj != 0) window(hObj).ticks = NumTicks;
}

int SLIDER_GetValue(WM_HWIN hObj) {
  record("SLIDER_GetValue", hObj);
  return hObj == 0 ? 0 : window(hObj).value;
}

// The pointer is logged as an argument, so a test can match it against the pointer in a later
// SLIDER_SetSkinFlexProps call.
void SLIDER_GetSkinFlexProps(SLIDER_SKINFLEX_PROPS* pProps, int Index) {
  record("SLIDER_GetSkinFlexProps", pProps, Index);
  *pProps = lib().skins[Index];
}

// Stores a copy, so later changes to the caller's struct do not reach the stored skin.
void SLIDER_SetSkinFlexProps(const SLIDER_SKINFLEX_PROPS* pProps, int Index) {
  record("SLIDER_SetSkinFlexProps", pProps, Index);
  lib().skins[Index] = *pProps;
}

int CHECKBOX_IsChecked(WM_HWIN hObj) {
  record("CHECKBOX_IsChecked", hObj);
  // Handle 0 reads as unchecked without a lookup.
  return hObj != 0 && window(hObj).checked ? 1 : 0;
}

void CHECKBOX_SetBoxBkColor(WM_HWIN hObj, GUI_COLOR Color, int Index) {
  record("CHECKBOX_SetBoxBkColor", hObj, Color, Index);
  if (hObj != 0) window(hObj).boxBk[Index] = Color;
}

// Default-setting calls are only logged; they change no window.
void CHECKBOX_SetDefaultSkinClassic() { record("CHECKBOX_SetDefaultSkinClassic"); }

void CHECKBOX_SetDefaultImage(const GUI_BITMAP* pBitmap, unsigned Index) {
  record("CHECKBOX_SetDefaultImage", pBitmap, Index);
}

void CHECKBOX_SetDefaultBkColor(GUI_COLOR Color) { record("CHECKBOX_SetDefaultBkColor", Color); }

void CHECKBOX_SetDefaultFocusColor(GUI_COLOR Color) { record("CHECKBOX_SetDefaultFocusColor", Color); }

void GUI_ClearRect(int x0, int y0, int x1, int y1) { record("GUI_ClearRect", x0, y0, x1, y1); }

void GUI_DrawBitmap(const GUI_BITMAP* pBitmap, int x0, int y0) { record("GUI_DrawBitmap", pBitmap, x0, y0); }

// Drawing calls are only logged, with all their arguments.
void GUI_DrawBitmapEx(const GUI_BITMAP* pBitmap, int x0, int y0, int xCenter, int yCenter, int xMag,
                      int yMag) {
  record("GUI_DrawBitmapEx", pBitmap, x0, y0, xCenter, yCenter, xMag, yMag);
}
