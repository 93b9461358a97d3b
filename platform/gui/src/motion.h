// Motion support: a horizontal drag on a window that asks for it becomes WM_MOTION moves, and
// the release a glide that ends on a multiple of the window's snap distance.
#pragma once

#include "gui/gui_core.h"

namespace gui::wm {
struct Window;
}

namespace gui::motion {

void reset();
bool enabled();
// A press at (x, y) that does not land on the gliding window ends the glide with its last move
// first: that move may show or hide windows, so the press is hit-tested only after it.
void end_glide_unless_at(int x, int y);
// Every pointer state the window manager handles; wasPressed is the previous state's Pressed.
void on_pointer(const GUI_PID_STATE& state, bool wasPressed);
bool step();  // a due glide step; false when none was due
void forget(const wm::Window* window);

}  // namespace gui::motion
