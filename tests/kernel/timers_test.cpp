// Software timers on the simulator's core: expiry ticks of an auto-reload timer that is started
// before the scheduler, with slow callbacks, held off by another timer's callback and across the
// tick count's wrap; a start taken off the queue late; and a timer callback preempting a busy
// low-priority task.
#include "kernel_fixture.h"

namespace kernel_test {
namespace {

TickType_t s_callbackCost;
int s_callbacksLeft;

void slow_callback(TimerHandle_t) {
  const TickType_t entered = xTaskGetTickCount();
  record("callback");
  while (xTaskGetTickCount() - entered < s_callbackCost) __NOP();
  if (--s_callbacksLeft == 0) vPortEndScheduler();
}

// As the application does: create, read the tick count, start with it, then start the kernel.
TimerHandle_t start_touch_like_timer(TimerCallbackFunction_t callback) {
  TimerHandle_t timer = xTimerCreate("TOUCH", 50, pdTRUE, nullptr, callback);
  EXPECT_NE(timer, nullptr);
  EXPECT_EQ(xTimerGenericCommand(timer, tmrCOMMAND_START, xTaskGetTickCount(), nullptr, 0), pdPASS);
  return timer;
}

std::vector<TickType_t> callback_ticks() {
  std::vector<TickType_t> ticks;
  for (const Event& e : events()) {
    if (e.what == "callback") ticks.push_back(e.tick);
  }
  return ticks;
}

void busy_until(TickType_t tick) {
  while (xTaskGetTickCount() < tick) __NOP();
}

TickType_t s_heldUntil;

// Keeps the timer service task busy until the tick s_heldUntil.
void holding_callback(TimerHandle_t) { busy_until(s_heldUntil); }

TEST_F(KernelTest, AutoReloadTimerExpiresEveryPeriodAfterItsPreviousDueTick) {
  const struct {
    const char* name;
    TickType_t firstTick;
    TickType_t cost;       // ticks each callback keeps the timer service task busy
    TickType_t heldUntil;  // another timer's callback, due at tick 49, holds the task until then
    std::vector<TickType_t> expected;
  } cases[] = {
      {"instant callbacks", 0, 0, 0, {50, 100, 150}},
      {"slow callbacks do not shift the expiries", 0, 30, 0, {50, 100, 150}},
      {"callbacks longer than the period catch up", 0, 70, 0, {50, 120, 190}},
      {"across the wrap of the tick count", 0xFFFFFFE0u, 0, 0, {18, 68, 118}},
      {"held off until the due tick", 0, 0, 50, {50, 100, 150}},
      {"held off one tick past it", 0, 0, 51, {51, 100, 150}},
      {"held off past the next expiry: that one follows at once", 0, 0, 120, {120, 120, 150}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    reset_kernel(c.firstTick);
    events().clear();
    s_callbackCost = c.cost;
    s_callbacksLeft = 3;
    s_heldUntil = c.heldUntil;
    if (c.heldUntil != 0) {
      TimerHandle_t holder = xTimerCreate("holder", 49, pdFALSE, nullptr, holding_callback);
      ASSERT_EQ(xTimerGenericCommand(holder, tmrCOMMAND_START, xTaskGetTickCount(), nullptr, 0), pdPASS);
    }
    start_touch_like_timer(slow_callback);
    vTaskStartScheduler();
    EXPECT_EQ(callback_ticks(), c.expected);
  }
}

// A task of the timer service task's priority, created first, runs first and holds it off.
void hold_until(void* tick) {
  busy_until(*static_cast<TickType_t*>(tick));
  vTaskDelay(portMAX_DELAY);
}

TEST_F(KernelTest, AStartArmsFromTheTickItWasAskedAtHoweverLateTheTimerTaskTakesIt) {
  for (TickType_t taken : {0u, 1u, 30u}) {
    SCOPED_TRACE(testing::Message() << "taken at tick " << taken);
    reset_kernel();
    events().clear();
    s_callbackCost = 0;
    s_callbacksLeft = 3;
    create(hold_until, "holder", configTIMER_TASK_PRIORITY, &taken);
    start_touch_like_timer(slow_callback);
    vTaskStartScheduler();
    EXPECT_EQ(callback_ticks(), (std::vector<TickType_t>{50, 100, 150}));
  }
}

TEST_F(KernelTest, TimerCreationChargesTheHeapOnceForTheQueue) {
  const std::size_t before = xPortGetFreeHeapSize();
  xTimerCreate("first", 10, pdFALSE, nullptr, slow_callback);
  const std::size_t afterFirst = xPortGetFreeHeapSize();
  xTimerCreate("second", 10, pdFALSE, nullptr, slow_callback);
  const std::size_t timerBlock = afterFirst - xPortGetFreeHeapSize();
  EXPECT_GT(before - afterFirst, timerBlock);  // the first one brought the queue
}

volatile TickType_t s_busyTick;

void busy_low_task(void*) {
  for (;;) {
    s_busyTick = xTaskGetTickCount();
    __NOP();
  }
}

void record_preemption(TimerHandle_t) {
  // The busy task saw the previous tick at the latest: the callback took the core from it.
  record(s_busyTick + 1 >= xTaskGetTickCount() ? "preempted busy task" : "busy task was not running");
  if (--s_callbacksLeft == 0) vPortEndScheduler();
}

TEST_F(KernelTest, TimerCallbackPreemptsABusyLowPriorityTask) {
  s_callbacksLeft = 2;
  create(busy_low_task, "busy", 1);
  start_touch_like_timer(record_preemption);
  vTaskStartScheduler();
  EXPECT_EQ(events(), (std::vector<Event>{{"preempted busy task", 50}, {"preempted busy task", 100}}));
}

}  // namespace
}  // namespace kernel_test
