// Benchmark: the core idles in WFI while SysTick interrupts at 1 kHz; prints how many seconds of
// virtual time the simulator covers per second of host time.
#include <chrono>
#include <cstdio>

#include "models/board.h"

namespace {
std::uint64_t g_ticks = 0;
void systick_handler() { ++g_ticks; }
}  // namespace

int main() {
  sim::Board board;
  sim::Machine& machine = board.machine();
  static sim::Handler table[sim::kFirstIrq] = {};
  table[sim::kSysTick] = systick_handler;
  machine.cpu().register_vector_table(0, table, sim::kFirstIrq, "benchmark");

  machine.write(0xE000E014u, 32, 599'999);  // LOAD: 1 ms at 600 MHz
  machine.write(0xE000E018u, 32, 0);
  machine.write(0xE000E010u, 32, 7);  // processor clock, interrupt, enable

  constexpr std::uint64_t kVirtualSeconds = 600;
  const auto start = std::chrono::steady_clock::now();
  while (machine.now() < kVirtualSeconds * sim::kCoreClockHz) machine.cpu().wait_for_interrupt();
  const double host = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::printf("%llu ticks in %llu s of virtual time, %.3f s of host time: %.0f virtual s per host s\n",
              static_cast<unsigned long long>(g_ticks), static_cast<unsigned long long>(kVirtualSeconds), host,
              static_cast<double>(kVirtualSeconds) / host);
  return 0;
}
