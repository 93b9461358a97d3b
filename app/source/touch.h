// The touch poll, the callback of the "TOUCH" timer.
#pragma once

#include "kernel/timers.h"

void APP_TouchTimerCallback(TimerHandle_t hTimer);
