// The kernel's configuration for the host tests: the application's values, with the core clock
// of the simulated board and a run-time-statistics clock that the tests move themselves.
#pragma once

#include <cstdint>

extern std::uint32_t g_testRunTimeCounter;
void TEST_StartRunTimeCounter();

#define configUSE_PREEMPTION 1
#define configUSE_TIME_SLICING 0
#define configMAX_PRIORITIES 5
#define configUSE_PORT_OPTIMISED_TASK_SELECTION 1
#define configCPU_CLOCK_HZ 600000000u
#define configTICK_RATE_HZ 1000u
#define configUSE_16_BIT_TICKS 0
#define configTOTAL_HEAP_SIZE 65536u
#define configUSE_TIMERS 1
#define configTIMER_TASK_PRIORITY 4
#define configTIMER_TASK_STACK_DEPTH 180
#define configTIMER_QUEUE_LENGTH 10
#define configMINIMAL_STACK_SIZE 90
#define configMAX_TASK_NAME_LEN 20
#define configMAX_SYSCALL_INTERRUPT_PRIORITY 0x20u
#define configKERNEL_INTERRUPT_PRIORITY 0xF0u
#define configUSE_IDLE_HOOK 0
#define configUSE_TICK_HOOK 0
#define configUSE_MALLOC_FAILED_HOOK 0
#define configCHECK_FOR_STACK_OVERFLOW 0
#define configUSE_TICKLESS_IDLE 0
#define configIDLE_SHOULD_YIELD 1
#define configGENERATE_RUN_TIME_STATS 1
#define portCONFIGURE_TIMER_FOR_RUN_TIME_STATS() TEST_StartRunTimeCounter()
#define portGET_RUN_TIME_COUNTER_VALUE() (g_testRunTimeCounter)
#define configASSERT(x) ((x) ? (void)0 : vPortAssertFailed(portASSERT_TEXT(#x)))
