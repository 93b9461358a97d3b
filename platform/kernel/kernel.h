// The kernel's basic types and constants, its configuration and its assertion.
//
// The configuration header, kernel_config.h, belongs to the program that links the kernel: the
// kernel is compiled once per program with that program's configuration on its include path.
#pragma once

#include <cstdint>

#include "kernel/port/port_arch.h"
#include "kernel_config.h"

using TickType_t = std::uint32_t;
using BaseType_t = std::int32_t;
using UBaseType_t = std::uint32_t;
using StackType_t = std::uint32_t;

struct KernelTask;
struct KernelTimer;
using TaskHandle_t = KernelTask*;
using TimerHandle_t = KernelTimer*;
using TaskFunction_t = void (*)(void*);
using TimerCallbackFunction_t = void (*)(TimerHandle_t);

inline constexpr BaseType_t pdFALSE = 0;
inline constexpr BaseType_t pdTRUE = 1;
inline constexpr BaseType_t pdFAIL = pdFALSE;
inline constexpr BaseType_t pdPASS = pdTRUE;
inline constexpr TickType_t portMAX_DELAY = 0xFFFFFFFFu;

// A failed kernel assertion ends here (the port decides how: the target masks the kernel's
// interrupts and spins, the simulator reports the expression and stops the run).
extern "C" [[noreturn]] void vPortAssertFailed(const char* expression);

static_assert(configUSE_PREEMPTION == 1 && configUSE_TIME_SLICING == 0,
              "the kernel preempts and does not rotate tasks of equal priority on the tick");
static_assert(configUSE_16_BIT_TICKS == 0 && configUSE_TIMERS == 1 && configUSE_TICKLESS_IDLE == 0);
static_assert(configMAX_PRIORITIES >= 1 && configMAX_PRIORITIES <= 32,
              "ready priorities are one bitmap word");
static_assert(configUSE_IDLE_HOOK == 0 && configUSE_TICK_HOOK == 0 &&
              configUSE_MALLOC_FAILED_HOOK == 0 && configCHECK_FOR_STACK_OVERFLOW == 0,
              "the kernel calls no hooks");
