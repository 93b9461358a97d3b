// The window manager: a tree of windows under the desktop, painted into one frame per pass,
// with pointer input, motion support for drags, and dialogs built from create tables.
#pragma once

#include <cstdint>

#include "gui/gui_core.h"

// ---- handles, messages, callbacks -----------------------------------------------------------

using WM_HWIN = std::int32_t;  // 0 = no window

struct WM_MESSAGE {
  int MsgId;
  WM_HWIN hWin;     // the window the message is for
  WM_HWIN hWinSrc;  // WM_NOTIFY_PARENT: the child that reports
  union {
    void* p;
    int v;
  } Data;
};

using WM_CALLBACK = void(WM_MESSAGE* pMsg);

inline constexpr int WM_TOUCH = 0x0C;          // Data.p: GUI_PID_STATE in window coordinates
inline constexpr int WM_PAINT = 0x0F;          // drawing is clipped to the window
inline constexpr int WM_INIT_DIALOG = 0x1D;    // to a dialog, once all its items exist
inline constexpr int WM_NOTIFY_PARENT = 0x26;  // Data.v: a notification code, hWinSrc: the child
inline constexpr int WM_MOTION = 0x30;         // Data.p: WM_MOTION_INFO

inline constexpr int WM_NOTIFICATION_CLICKED = 1;
inline constexpr int WM_NOTIFICATION_RELEASED = 2;
inline constexpr int WM_NOTIFICATION_VALUE_CHANGED = 5;

// Creation flags.
inline constexpr std::uint32_t WM_CF_HIDE = 0;
inline constexpr std::uint32_t WM_CF_HASTRANS = 1u << 0;  // does not paint all of its area
inline constexpr std::uint32_t WM_CF_SHOW = 1u << 1;

// ---- motion ---------------------------------------------------------------------------------

inline constexpr std::uint8_t WM_MOTION_INIT = 0;    // answer Flags and SnapX
inline constexpr std::uint8_t WM_MOTION_MOVE = 1;    // dx since the previous move; FinalMove
inline constexpr std::uint8_t WM_MOTION_GETPOS = 2;  // answer xPos

inline constexpr std::uint32_t WM_CF_MOTION_X = 0x00020000u;
inline constexpr std::uint32_t WM_MOTION_MANAGE_BY_WINDOW = 0x00000001u;

struct WM_MOTION_INFO {
  std::uint8_t Cmd;
  std::uint8_t FinalMove;  // not 0 on the last move of a gesture
  std::int32_t dx;
  std::int32_t xPos;
  std::int32_t SnapX;  // > 0: every gesture ends on a multiple of it
  std::uint32_t Flags;
};

// ---- windows --------------------------------------------------------------------------------

WM_HWIN WM_GetDesktopWindow();

// A plain window whose callback gets all its messages. Parent 0 is the desktop. Children stack
// in creation order, the later above. Returns 0 when the pool has no room.
WM_HWIN WM_CreateWindowAsChild(int x0, int y0, int width, int height, WM_HWIN hParent,
                               std::uint32_t Style, WM_CALLBACK* cb, int NumExtraBytes);

// Visibility flag set or cleared, the area repainted in the next pass; nothing when it is
// already so. Handle 0 is ignored by these and every other call taking a window.
void WM_ShowWindow(WM_HWIN hWin);
void WM_HideWindow(WM_HWIN hWin);
void WM_InvalidateWindow(WM_HWIN hWin);

// Default handling of a message; no message of this library needs an answer from it.
void WM_DefaultProc(WM_MESSAGE* pMsg);

// ---- passes ---------------------------------------------------------------------------------

// One pass: windows of ended dialogs deleted, one queued pointer state handled, a due motion
// step done, then every invalid area painted into one frame. Returns not 0 if anything was
// done.
int WM_Exec1();
int GUI_Exec();  // passes until one does nothing; not 0 if any did something

int WM_MULTIBUF_Enable(int OnOff);  // paint passes through GUI_MULTIBUF_Begin/End; old setting
int WM_MOTION_Enable(int OnOff);    // old setting

// ---- dialogs --------------------------------------------------------------------------------

struct GUI_WIDGET_CREATE_INFO;

using GUI_WIDGET_CREATE_FUNC = WM_HWIN(const GUI_WIDGET_CREATE_INFO* pCreateInfo, WM_HWIN hParent,
                                       int x0, int y0, WM_CALLBACK* cb);

struct GUI_WIDGET_CREATE_INFO {
  GUI_WIDGET_CREATE_FUNC* pfCreateIndirect;
  const char* pName;  // a label; the library does not read it
  std::int16_t Id;
  std::int16_t x0;
  std::int16_t y0;
  std::int16_t xSize;
  std::int16_t ySize;
  std::uint16_t Flags;
  std::int32_t Para;
  std::uint32_t NumExtraBytes;
};

// Entry 0 becomes the dialog's window at (x0, y0) plus its own position, with cb; the other
// entries its items, relative to it. Everything is shown, then the dialog gets WM_INIT_DIALOG.
WM_HWIN GUI_CreateDialogBox(const GUI_WIDGET_CREATE_INFO* paWidget, int NumWidgets, WM_CALLBACK* cb,
                            WM_HWIN hParent, int x0, int y0);
WM_HWIN WM_GetDialogItem(WM_HWIN hDialog, int Id);  // 0 when none has the Id
// Hides the dialog at once; the next pass deletes it with its items.
void GUI_EndDialog(WM_HWIN hDialog, int r);
