// Scheduling on the simulator's core: which task runs first, delays and their ticks, preemption
// on the tick, critical sections against interrupts of either side of the kernel's ceiling, task
// names, run-time statistics and a failed assertion.
#include <cstring>

#include "kernel_fixture.h"

namespace kernel_test {
namespace {

// Stops the scheduler from inside a task, so vTaskStartScheduler returns to the test.
void end_scheduler_task(void*) { vPortEndScheduler(); }

// ---- the first task to run ------------------------------------------------------------------

struct FirstCase {
  const char* name;
  std::vector<UBaseType_t> priorities;  // tasks "t0", "t1", ... created in this order
  std::vector<std::string> order;       // the order they first run in
};

// Logs its name, passed as the parameter, then blocks for good so the next ready task gets its
// first turn.
void log_and_sleep(void* name) {
  record(static_cast<const char*>(name));
  vTaskDelay(portMAX_DELAY);
}

TEST_F(KernelTest, HighestPriorityReadyTaskRunsFirst) {
  static const char* const kNames[] = {"t0", "t1", "t2"};
  // In the second case t0 and t1 tie at 2, and t0, created first, runs first; each then blocks, so
  // t1 follows and t2 at 1 comes last.
  const std::vector<FirstCase> cases = {
      {"highest first, then by priority", {1, 3, 2}, {"t1", "t2", "t0"}},
      {"equal priorities: the first created", {2, 2, 1}, {"t0", "t1", "t2"}},
      {"a priority above the top is lowered to it", {9, 4, 3}, {"t0", "t1", "t2"}},
  };
  for (const FirstCase& c : cases) {
    SCOPED_TRACE(c.name);
    reset_kernel();
    events().clear();
    for (std::size_t i = 0; i < c.priorities.size(); ++i) {
      create(log_and_sleep, kNames[i], c.priorities[i], const_cast<char*>(kNames[i]));
    }
    create(end_scheduler_task, "end", 0);  // runs once every other task has blocked
    vTaskStartScheduler();
    std::vector<std::string> order;
    for (const Event& e : events()) order.push_back(e.what);
    EXPECT_EQ(order, c.order);
  }
}

// ---- delays ---------------------------------------------------------------------------------

struct DelayCase {
  TickType_t firstTick;
  TickType_t ticks;
};

DelayCase s_delay;
TickType_t s_delayStart, s_delayEnd;
sim::Cycles s_delayCycles;

// Measures one vTaskDelay both in ticks and in simulated cycles, with the call made about half a
// tick period after a tick interrupt.
void delay_task(void*) {
  vTaskDelay(1);  // just after a tick, then half-way to the next one
  // SysTick's value counts down over each period of kTickCycles, so leaving this spin at 300000
  // places the next call about half-way to the next tick.
  while (SysTick->VAL > 300'000u) {
  }
  s_delayStart = xTaskGetTickCount();
  const sim::Cycles before = sim::Machine::current().now();
  vTaskDelay(s_delay.ticks);
  s_delayCycles = sim::Machine::current().now() - before;
  s_delayEnd = xTaskGetTickCount();
  vPortEndScheduler();
}

TEST_F(KernelTest, DelayEndsAtTheNthTickInterruptAfterTheCall) {
  const std::vector<DelayCase> cases = {
      {0, 1}, {0, 7}, {0xFFFFFFF0u, 0x20}, {0xFFFFFFFEu, 1}, {0xFFFFFFFEu, 2},
  };
  for (const DelayCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "first tick " << c.firstTick << ", delay " << c.ticks);
    reset_kernel(c.firstTick);
    s_delay = c;
    create(delay_task, "delay", 1);
    vTaskStartScheduler();
    EXPECT_EQ(s_delayEnd, static_cast<TickType_t>(s_delayStart + c.ticks));
    // Called half-way through a tick period, so it lasts between n - 1 and n periods.
    EXPECT_GT(s_delayCycles, (c.ticks - 1) * kTickCycles);
    // For 7 ticks that is more than 3,600,000 and at most 4,200,000 simulated cycles.
    EXPECT_LE(s_delayCycles, c.ticks * kTickCycles);
  }
}

void yielding_task(void*) {
  record("A before");
  // Both tasks are at priority 2 and A was created first; the zero delay lets B run, B then
  // blocks, and A resumes, all within tick 0.
  vTaskDelay(0);
  record("A after");
  vPortEndScheduler();
}

void peer_task(void*) {
  record("B");
  vTaskDelay(portMAX_DELAY);
}

TEST_F(KernelTest, DelayOfZeroOnlyYieldsToAnEqualPriorityTask) {
  create(yielding_task, "A", 2);
  create(peer_task, "B", 2);
  vTaskStartScheduler();
  EXPECT_EQ(events(), (std::vector<Event>{{"A before", 0}, {"B", 0}, {"A after", 0}}));
}

// ---- preemption on the tick -----------------------------------------------------------------

void busy_until_tick_10_then_block(void*) {
  vTaskDelay(1);  // lets the waker start its delay at tick 0, whatever its priority
  while (xTaskGetTickCount() < 10) __NOP();
  record("busy blocks");
  vTaskDelay(portMAX_DELAY);
}

void wake_at_5(void*) {
  vTaskDelay(5);
  record("woken");
  vPortEndScheduler();
}

// The busy task never blocks before tick 10, so the waker records tick 5 only if that tick's wake
// preempts it; at priority 0 it must wait until the busy task blocks at tick 10.
TEST_F(KernelTest, TickThatWakesAnEqualOrHigherPriorityTaskPreempts) {
  const struct {
    UBaseType_t wokenPriority;
    std::vector<Event> expected;
  } cases[] = {
      {2, {{"woken", 5}}},
      {1, {{"woken", 5}}},  // equal to the busy task's: no time slicing, but the wake preempts
      {0, {{"busy blocks", 10}, {"woken", 10}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "woken task at priority " << c.wokenPriority);
    reset_kernel();
    events().clear();
    create(wake_at_5, "waker", c.wokenPriority);
    create(busy_until_tick_10_then_block, "busy", 1);
    vTaskStartScheduler();
    EXPECT_EQ(events(), c.expected);
  }
}

// ---- critical sections ----------------------------------------------------------------------

constexpr int kLowIrq = 5;   // priority 0xF0: under the kernel's ceiling
constexpr int kHighIrq = 6;  // priority 0x00: above it

void low_irq() { record("irq 0xF0"); }
void high_irq() { record("irq 0x00"); }

// The 0xF0 interrupt is pended first, so the order of the handlers shows masking by priority, not
// the order of pending.
void pend_both() {
  NVIC_SetPendingIRQ(static_cast<IRQn_Type>(kLowIrq));
  NVIC_SetPendingIRQ(static_cast<IRQn_Type>(kHighIrq));
}

int s_depth;

void critical_task(void*) {
  for (int i = 0; i < s_depth; ++i) taskENTER_CRITICAL();
  pend_both();
  // "exit" is recorded before each taskEXIT_CRITICAL, so a handler run by that exit appears after
  // its entry.
  for (int i = 0; i < s_depth; ++i) {
    record("exit");
    taskEXIT_CRITICAL();
  }
  record("done");
  vPortEndScheduler();
}

class CriticalSectionTest : public KernelTest {
 protected:
  CriticalSectionTest() {
    set_handler(sim::kFirstIrq + kLowIrq, low_irq);
    set_handler(sim::kFirstIrq + kHighIrq, high_irq);
    // A lower number is more urgent: in a critical section BASEPRI holds off 0xF0 but not 0x00.
    NVIC->IP[kLowIrq] = 0xF0;
    NVIC->IP[kHighIrq] = 0x00;
    NVIC_EnableIRQ(static_cast<IRQn_Type>(kLowIrq));
    NVIC_EnableIRQ(static_cast<IRQn_Type>(kHighIrq));
  }
};

TEST_F(CriticalSectionTest, HoldsOffKernelPriorityInterruptsButNotPriorityZero) {
  const struct {
    int depth;
    std::vector<std::string> expected;
  } cases[] = {
      {1, {"irq 0x00", "exit", "irq 0xF0", "done"}},
      {2, {"irq 0x00", "exit", "exit", "irq 0xF0", "done"}},  // only the outermost exit unmasks
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "nesting depth " << c.depth);
    reset_kernel();
    events().clear();
    s_depth = c.depth;
    create(critical_task, "critical", 1);
    vTaskStartScheduler();
    std::vector<std::string> seen;
    for (const Event& e : events()) seen.push_back(e.what);
    EXPECT_EQ(seen, c.expected);
  }
}

void first_task(void*) {
  // BASEPRI is read on the first task's entry, after the scheduler has started it.
  record(__get_BASEPRI() == 0 ? "first task unmasked" : "first task masked");
  vPortEndScheduler();
}

TEST_F(CriticalSectionTest, FirstKernelCallMasksUntilTheFirstTaskRuns) {
  EXPECT_EQ(__get_BASEPRI(), 0u);
  create(first_task, "first", 1);
  // Creating a task already raises BASEPRI to the kernel's ceiling, and it stays there until the
  // first task runs.
  EXPECT_EQ(__get_BASEPRI(), configMAX_SYSCALL_INTERRUPT_PRIORITY);
  pend_both();
  record("pended before the start");
  vTaskStartScheduler();
  std::vector<std::string> seen;
  for (const Event& e : events()) seen.push_back(e.what);
  // The 0x00 handler runs at once, before the record, while the 0xF0 one waits for the start and
  // runs before the first task's body.
  EXPECT_EQ(seen, (std::vector<std::string>{"irq 0x00", "pended before the start", "irq 0xF0",
                                            "first task unmasked"}));
}

// ---- names ----------------------------------------------------------------------------------

TEST_F(KernelTest, TaskNamesKeepAtMost19Characters) {
  // A 20-character name loses its last character, so 19 is the most that is kept.
  const struct {
    const char* given;
    const char* kept;
  } cases[] = {
      {"", ""},
      {"GUI_TASK", "GUI_TASK"},
      {"nineteen_characters", "nineteen_characters"},
      {"twenty_characters_xy", "twenty_characters_x"},
      {"a name of thirty-two characters.", "a name of thirty-tw"},
  };
  for (const auto& c : cases) {
    // The scheduler never starts in this test, so these tasks never run and log_and_sleep never
    // sees its null parameter.
    TaskHandle_t task = create(log_and_sleep, c.given, 1);
    EXPECT_STREQ(pcTaskGetName(task), c.kept);
  }
}

// ---- run-time statistics --------------------------------------------------------------------

TaskHandle_t s_first, s_second;
std::uint32_t s_firstTotal, s_secondTotal;

void first_runs_10(void*) {
  // Ten counter units of work; the switch-out in vTaskDelay charges what the counter moved since
  // this task was switched in.
  g_testRunTimeCounter += 10;
  vTaskDelay(1);  // the idle task runs until tick 1
  s_firstTotal = ulTaskGetRunTimeCounter(s_first);
  s_secondTotal = ulTaskGetRunTimeCounter(s_second);
  vPortEndScheduler();
}

void second_runs_7(void*) {
  g_testRunTimeCounter += 7;
  vTaskDelay(portMAX_DELAY);
}

TEST_F(KernelTest, RunTimeIsChargedToTheTaskSwitchedOut) {
  // Starting at 0xFFFFFFF8, the first task's 10 units carry the counter to 2, and 2 - 0xFFFFFFF8
  // taken modulo 2^32 is still 10.
  for (const std::uint32_t start : {0u, 0xFFFFFFF8u}) {
    SCOPED_TRACE(testing::Message() << "counter starts at " << start);
    reset_kernel();
    set_run_time_counter_start(start);
    s_first = create(first_runs_10, "first", 2);
    s_second = create(second_runs_7, "second", 1);
    vTaskStartScheduler();
    EXPECT_EQ(s_firstTotal, 10u);  // across the counter's wrap as well
    EXPECT_EQ(s_secondTotal, 7u);
  }
}

TEST_F(KernelTest, StatisticsWalkVisitsEveryTaskInCreationOrder) {
  create(end_scheduler_task, "GUI_TASK", 1);
  vTaskStartScheduler();
  std::vector<std::string> names;
  for (TaskHandle_t t = xTaskGetNext(nullptr); t != nullptr; t = xTaskGetNext(t)) names.push_back(pcTaskGetName(t));
  // IDLE and Tmr Svc are created by vTaskStartScheduler, after GUI_TASK; the walk runs after the
  // scheduler has ended, before the fixture resets the kernel.
  EXPECT_EQ(names, (std::vector<std::string>{"GUI_TASK", "IDLE", "Tmr Svc"}));
}

// ---- assertions -----------------------------------------------------------------------------

TEST_F(KernelTest, FailedAssertionStopsTheRunNamingTheExpression) {
  // A null timer handle trips the kernel's assertion; EXPECT_EXIT checks in a child process that
  // the run exits with sim::kExitFault and that the message names the expression.
  EXPECT_EXIT(xTimerGenericCommand(nullptr, tmrCOMMAND_START, 0, nullptr, 0),
              testing::ExitedWithCode(sim::kExitFault), "kernel assertion failed: timer != nullptr");
}

}  // namespace
}  // namespace kernel_test
