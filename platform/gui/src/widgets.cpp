// What the widgets share.
#include "gui/src/widgets.h"

#include "gui/src/draw.h"
#include "gui/src/wm.h"

namespace gui::widgets {

// Both widget kinds' skin settings go back to their built-in defaults.
void reset_defaults() {
  reset_slider_defaults();
  reset_checkbox_defaults();
}

// Window-relative coordinates: the paint pass puts the origin at the window's corner.
void draw_focus(const wm::Window* window, GUI_COLOR color) {
  draw::frame(0, 0, window->width() - 1, window->height() - 1, color, color);
}

}  // namespace gui::widgets
