// Benchmark: the kernel on the simulated core with the application's shape (a task that sleeps
// 20 ticks per loop, one that sleeps 1 tick per loop, a 50-tick auto-reload timer); prints how
// many seconds of virtual time the simulator covers per second of host time.
#include <chrono>
#include <cstdio>

#include "kernel/port/port.h"
#include "kernel/port/port_testing.h"
#include "kernel/task.h"
#include "kernel/timers.h"
#include "models/board.h"

std::uint32_t g_testRunTimeCounter = 0;
void TEST_StartRunTimeCounter() {}

namespace {

constexpr TickType_t kVirtualSeconds = 60;
std::uint64_t s_loops = 0;

void sleeper(void* ticks) {
  for (;;) {
    ++s_loops;
    vTaskDelay(static_cast<TickType_t>(reinterpret_cast<std::uintptr_t>(ticks)));
  }
}

void poll(TimerHandle_t) {
  if (xTaskGetTickCount() >= kVirtualSeconds * 1000) vPortEndScheduler();
}

}  // namespace

int main() {
  sim::Board board;
  static sim::Handler table[sim::kFirstIrq] = {};
  table[sim::kSvCall] = vPortSVCHandler;
  table[sim::kPendSv] = xPortPendSVHandler;
  table[sim::kSysTick] = xPortSysTickHandler;
  board.machine().cpu().register_vector_table(0, table, sim::kFirstIrq, "benchmark");

  xTaskCreate(sleeper, "GUI_TASK", 0x2000, reinterpret_cast<void*>(20), 1, nullptr);
  xTaskCreate(sleeper, "other", 256, reinterpret_cast<void*>(1), 2, nullptr);
  xTimerGenericCommand(xTimerCreate("TOUCH", 50, pdTRUE, nullptr, poll), tmrCOMMAND_START, 0, nullptr, 0);

  const auto start = std::chrono::steady_clock::now();
  vTaskStartScheduler();
  const double host = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%llu task loops in %u s of virtual time, %.3f s of host time: %.0f virtual s per host s\n",
              static_cast<unsigned long long>(s_loops), static_cast<unsigned>(kVirtualSeconds), host,
              static_cast<double>(kVirtualSeconds) / host);
  vPortTestReset();
  return 0;
}
