// What the widgets share inside the library.
#pragma once

#include "gui/gui_core.h"
#include "gui/src/wm.h"

namespace gui::widgets {

void reset_defaults();  // of every widget kind, as before any setter

void reset_slider_defaults();
void reset_checkbox_defaults();

// A one-pixel frame along the window's edges when it has the focus.
void draw_focus(const wm::Window* window, GUI_COLOR color);

// The message handler of a widget that draws itself and follows the finger.
template <class W, void (*Paint)(const W&), void (*Touch)(W&, const GUI_PID_STATE&)>
void touch_widget_proc(wm::Window* window, WM_MESSAGE* msg) {
  auto* widget = static_cast<W*>(window);
  if (msg->MsgId == WM_PAINT) {
    Paint(*widget);
  } else if (msg->MsgId == WM_TOUCH) {
    Touch(*widget, *static_cast<const GUI_PID_STATE*>(msg->Data.p));
  } else {
    WM_DefaultProc(msg);
  }
}

}  // namespace gui::widgets
