// The graphics library: everything the application includes.
#pragma once

#include "gui_core.h"
#include "gui_lcd.h"
#include "gui_widgets.h"
#include "gui_wm.h"
