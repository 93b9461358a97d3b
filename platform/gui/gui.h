// The graphics library: everything the application includes.
#pragma once

#include "gui/gui_core.h"
#include "gui/gui_lcd.h"
#include "gui/gui_widgets.h"
#include "gui/gui_wm.h"
