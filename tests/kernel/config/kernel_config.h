// The kernel's configuration for the host tests: the application's, with the simulated core's
// clock and a run-time-statistics clock that the tests move themselves.
#pragma once

#include <cstdint>

#include "../../../app/config/kernel_config.h"

extern std::uint32_t g_testRunTimeCounter;
void TEST_StartRunTimeCounter();

#undef configCPU_CLOCK_HZ
#define configCPU_CLOCK_HZ 600000000u
#undef portCONFIGURE_TIMER_FOR_RUN_TIME_STATS
#define portCONFIGURE_TIMER_FOR_RUN_TIME_STATS() TEST_StartRunTimeCounter()
#undef portGET_RUN_TIME_COUNTER_VALUE
#define portGET_RUN_TIME_COUNTER_VALUE() (g_testRunTimeCounter)
