// A fresh board and a fresh kernel for each test: the kernel's handlers in the board's vector
// table, and the kernel, its heap and the tasks' host stacks forgotten afterwards.
#pragma once

#include <string>
#include <vector>

#include "core/cm7.h"
#include "kernel/heap.h"
#include "kernel/kernel_testing.h"
#include "kernel/port/port.h"
#include "kernel/port/port_testing.h"
#include "kernel/task.h"
#include "kernel/timers.h"
#include "support/board_fixture.h"

namespace kernel_test {

inline constexpr sim::Cycles kTickCycles = 600'000;  // 1 ms at the simulated 600 MHz

// The run-time-statistics clock starts at this value when the scheduler starts.
void set_run_time_counter_start(std::uint32_t value);

// What the tasks of a test saw: a label and the tick count at that moment.
struct Event {
  std::string what;
  TickType_t tick;
  bool operator==(const Event&) const = default;
};
std::vector<Event>& events();
void record(const char* what);

class KernelTest : public board_fixture::BoardTest {
 protected:
  KernelTest() {
    events().clear();
    set_handler(sim::kSvCall, vPortSVCHandler);
    set_handler(sim::kPendSv, xPortPendSVHandler);
    set_handler(sim::kSysTick, xPortSysTickHandler);
  }
  ~KernelTest() override { reset_kernel(); }

  static void reset_kernel(TickType_t firstTick = 0) {
    vPortTestReset();
    vKernelTestReset(firstTick);
  }
  static sim::Cycles now() { return sim::Machine::current().now(); }
  static TaskHandle_t create(TaskFunction_t code, const char* name, UBaseType_t priority, void* parameter = nullptr) {
    TaskHandle_t task = nullptr;
    EXPECT_EQ(xTaskCreate(code, name, 128, parameter, priority, &task), pdPASS);
    return task;
  }
};

}  // namespace kernel_test
