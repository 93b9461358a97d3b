// The kernel's configuration for its test firmware on QEMU's Cortex-M7 board (mps2-an500): the
// application's, with the board's 25 MHz clock and a tick of 100 us so that a run under QEMU's
// instruction counting stays short. Nothing counts run time here.
#pragma once

#include "../../../../app/config/kernel_config.h"

#undef configCPU_CLOCK_HZ
#define configCPU_CLOCK_HZ 25000000u
#undef configTICK_RATE_HZ
#define configTICK_RATE_HZ 10000u
#undef portCONFIGURE_TIMER_FOR_RUN_TIME_STATS
#define portCONFIGURE_TIMER_FOR_RUN_TIME_STATS()
#undef portGET_RUN_TIME_COUNTER_VALUE
#define portGET_RUN_TIME_COUNTER_VALUE() 0u
