// The kernel's configuration as the application uses it.
#pragma once

#include <cstdint>

#include "device/system.h"

// The run-time-statistics clock of the application.
extern "C" volatile std::uint32_t s_runTimeTicks;
// Declared with C linkage here as well, so the kernel's C sources can expand
// portCONFIGURE_TIMER_FOR_RUN_TIME_STATS without peripherals.h.
extern "C" void BOARD_InitRunTimeStatsTimer(void);

#define configUSE_PREEMPTION 1
// With slicing off, ready tasks of equal priority are not rotated at each tick; one runs until it
// blocks or yields.
#define configUSE_TIME_SLICING 0
#define configMAX_PRIORITIES 5
#define configUSE_PORT_OPTIMISED_TASK_SELECTION 1
#define configCPU_CLOCK_HZ (SystemCoreClock)  // read once, when the scheduler starts
#define configTICK_RATE_HZ 1000u
#define configUSE_16_BIT_TICKS 0
#define configTOTAL_HEAP_SIZE 65536u
#define configUSE_TIMERS 1
#define configTIMER_TASK_PRIORITY 4
#define configTIMER_TASK_STACK_DEPTH 180
#define configTIMER_QUEUE_LENGTH 10
#define configMINIMAL_STACK_SIZE 90
#define configMAX_TASK_NAME_LEN 20
// These are raw priority register values: an interrupt that calls the kernel needs a value of 0x20
// or more, since smaller means more urgent.
#define configMAX_SYSCALL_INTERRUPT_PRIORITY 0x20u
#define configKERNEL_INTERRUPT_PRIORITY 0xF0u
#define configUSE_IDLE_HOOK 0
#define configUSE_TICK_HOOK 0
#define configUSE_MALLOC_FAILED_HOOK 0
#define configCHECK_FOR_STACK_OVERFLOW 0
#define configUSE_TICKLESS_IDLE 0
#define configIDLE_SHOULD_YIELD 1
#define configGENERATE_RUN_TIME_STATS 1
#define portCONFIGURE_TIMER_FOR_RUN_TIME_STATS() BOARD_InitRunTimeStatsTimer()
// A 32-bit count; the run-time totals wrap with it.
#define portGET_RUN_TIME_COUNTER_VALUE() (s_runTimeTicks)
#define configASSERT(x) ((x) ? (void)0 : vPortAssertFailed(portASSERT_TEXT(#x)))
