// Test hooks of the kernel; the firmware calls none of them.
#pragma once

#include "kernel/kernel.h"

// Forgets every task, timer and heap block and returns the kernel to its state at reset, with
// the tick count at `firstTick` instead of 0 (before and at the scheduler's start), so a test
// can run across the wrap of the count without waiting 2^32 ticks.
void vKernelTestReset(TickType_t firstTick = 0);
