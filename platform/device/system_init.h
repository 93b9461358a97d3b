// The device start-up that each program's reset handler runs first.
#pragma once

#include "device/system.h"

extern "C" {
// FPU access, vector table, watchdogs off, SysTick off, caches on; then SystemInitHook.
void SystemInit();
void SystemInitHook();
}
