// The pointer-input queue, filled by GUI_PID_StoreState and drained by the window manager.
#pragma once

#include "gui/gui_core.h"

namespace gui::pid {

void reset();
bool active();                    // a state has been stored since the start
bool take(GUI_PID_STATE& state);  // the oldest waiting state; false when none waits

}  // namespace gui::pid
