// A recording stand-in for the graphics library's and the kernel's calls that the application's
// display glue and touch poll make, for tests that run those on the chip's models: each call is
// logged with its arguments and the virtual time, and the kernel's delay runs a hook the test sets.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "call_log.h"
#include "gui/gui.h"
#include "kernel/task.h"

namespace platform_double {

using call_log::Call;

void reset();
const std::vector<Call>& calls();
std::vector<Call> calls_of(const std::string& fn);
// The virtual core cycle of each call, in the order of calls().
const std::vector<std::uint64_t>& times();

// What vTaskDelay does besides being logged; the tick count that xTaskGetTickCount answers.
void on_delay(std::function<void(TickType_t)> hook);
void set_tick_count(TickType_t ticks);

}  // namespace platform_double
