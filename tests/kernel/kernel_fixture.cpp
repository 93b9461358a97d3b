/*
 * Backs the fixture's shared state: the run-time counter the kernel reads, the start value it
 * takes when the kernel configures its timer, and the tasks' event log.
 */
#include "kernel_fixture.h"

std::uint32_t g_testRunTimeCounter = 0;

namespace kernel_test {

namespace {
std::uint32_t s_runTimeStart = 0;
}  // namespace

void set_run_time_counter_start(std::uint32_t value) { s_runTimeStart = value; }

std::vector<Event>& events() {
  static std::vector<Event> list;
  return list;
}

void record(const char* what) { events().push_back(Event{what, xTaskGetTickCount()}); }

}  // namespace kernel_test

void TEST_StartRunTimeCounter() { g_testRunTimeCounter = kernel_test::s_runTimeStart; }
