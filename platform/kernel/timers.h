// Software timers, run by the timer service task "Tmr Svc" from its command queue "TmrQ".
#pragma once

#include "kernel/task.h"

inline constexpr BaseType_t tmrCOMMAND_START = 1;

// A timer of `period` ticks (at least 1, below 2^31), one-shot or auto-reload. The first call
// also creates the command queue. nullptr when the heap has no room.
TimerHandle_t xTimerCreate(const char* name, TickType_t period, UBaseType_t autoReload, void* timerId,
                           TimerCallbackFunction_t callback);

// Queues a command for the timer service task, waiting up to `ticksToWait` for room once the
// scheduler runs. The start command arms the timer to expire `period` ticks after `optionalValue`
// (the tick at which the start was asked for); an auto-reload timer then expires every `period`
// ticks after its previous due tick. `higherPriorityTaskWoken` belongs to interrupt-level
// commands, which the kernel does not offer; it is not written.
BaseType_t xTimerGenericCommand(TimerHandle_t timer, BaseType_t commandId, TickType_t optionalValue,
                                BaseType_t* higherPriorityTaskWoken, TickType_t ticksToWait);
