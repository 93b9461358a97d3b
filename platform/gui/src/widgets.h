// What the widgets share inside the library.
#pragma once

#include "gui_core.h"

namespace gui::wm {
struct Window;
}

namespace gui::widgets {

void reset_defaults();  // of every widget kind, as before any setter

void reset_slider_defaults();
void reset_checkbox_defaults();

// A one-pixel frame along the window's edges when it has the focus.
void draw_focus(const wm::Window* window, GUI_COLOR color);

}  // namespace gui::widgets
