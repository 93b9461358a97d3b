// Tasks and the scheduler: ready lists per priority with a bitmap of the non-empty ones, one
// delayed list ordered by wake tick, the tick, the switch decision and run-time statistics.
#include <new>

#include "core/cm7_intrinsics.h"
#include "kernel/heap.h"
#include "kernel/kernel_testing.h"
#include "kernel/layout.h"
#include "kernel/src/kernel_private.h"

// ---- local definitions ----------------------------------------------------------------------

namespace {

using kernel::Link;
using kernel::List;

constexpr UBaseType_t kIdlePriority = 0;
constexpr UBaseType_t kTopPriority = configMAX_PRIORITIES - 1;

KernelTask* task_of_state(Link* link) { return kernel::owner_of<KernelTask, offsetof(KernelTask, state)>(link); }
KernelTask* task_of_event(Link* link) { return kernel::owner_of<KernelTask, offsetof(KernelTask, event)>(link); }

// ---- variables ------------------------------------------------------------------------------

constinit List s_ready[configMAX_PRIORITIES];
constinit List s_delayed;  // ordered by ticks left, so the front wakes first
std::uint32_t s_readyPriorities = 0;  // bit n: s_ready[n] is not empty
volatile TickType_t s_tickCount = 0;
TickType_t s_firstTick = 0;
bool s_schedulerRunning = false;
KernelTask* s_firstCreated = nullptr;
KernelTask* s_lastCreated = nullptr;
std::uint32_t s_runTimeAtSwitch = 0;

// ---- local functions ------------------------------------------------------------------------

void make_ready(KernelTask* task) {
  s_ready[task->priority].push_back(&task->state);
  s_readyPriorities |= 1u << task->priority;
  task->ready = true;
}

void leave_ready_list(KernelTask* task) {
  List::remove(&task->state);
  if (s_ready[task->priority].empty()) s_readyPriorities &= ~(1u << task->priority);
  task->ready = false;
}

UBaseType_t top_ready_priority() { return 31u - __CLZ(s_readyPriorities); }

void request_switch_if_outranked(const KernelTask* task) {
  if (task->priority > pxCurrentTCB->priority) vPortYield();
}

void copy_name(char (&to)[configMAX_TASK_NAME_LEN], const char* from) {
  std::size_t i = 0;
  for (; i + 1 < sizeof to && from[i] != '\0'; ++i) to[i] = from[i];
  to[i] = '\0';
}

// Ticks left are counted from the current tick, so the order holds across the count's wrap.
void add_to_delayed_list(KernelTask* task, TickType_t ticks) {
  const TickType_t now = s_tickCount;
  task->wake = now + ticks;
  s_delayed.insert_ordered(&task->state, [now, ticks](Link* other) { return task_of_state(other)->wake - now > ticks; });
}

constexpr std::uint32_t word(std::size_t value) { return static_cast<std::uint32_t>(value); }

void idle_task(void*) {
  for (;;) {
    // Another task of the idle priority gets the core whenever it is ready.
    if (s_ready[kIdlePriority].first()->next != s_ready[kIdlePriority].end()) taskYIELD();
    vPortIdleWait();
  }
}

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

KernelTask* volatile pxCurrentTCB = nullptr;

extern "C" __attribute__((section(".kernel_layout"), used)) const KernelLayout xKernelLayout = {
    word(offsetof(KernelTask, next_created)),
    word(offsetof(KernelTask, name)),
    word(sizeof(KernelTask::name)),
    word(offsetof(KernelTask, run_time)),
    word(sizeof(kernel::BlockHeader)),
    word(offsetof(kernel::BlockHeader, size)),
    kernel::kBlockAllocated,
};

BaseType_t xTaskCreate(TaskFunction_t code, const char* name, std::uint32_t stackDepth, void* parameter,
                       UBaseType_t priority, TaskHandle_t* createdTask) {
  // One block: the stack, then the control block above its top.
  const std::size_t stackBytes = (stackDepth * sizeof(StackType_t) + 7u) & ~std::size_t{7};
  auto* stack = static_cast<StackType_t*>(pvPortMalloc(stackBytes + sizeof(KernelTask)));
  if (stack == nullptr) return pdFAIL;
  auto* task = new (reinterpret_cast<char*>(stack) + stackBytes) KernelTask{};
  task->priority = static_cast<std::uint8_t>(priority < kTopPriority ? priority : kTopPriority);
  copy_name(task->name, name);
  task->context = vPortInitContext(reinterpret_cast<StackType_t*>(task), code, parameter, task->name);

  taskENTER_CRITICAL();
  if (s_lastCreated != nullptr) {
    s_lastCreated->next_created = task;
  } else {
    s_firstCreated = task;
  }
  s_lastCreated = task;
  make_ready(task);
  if (!s_schedulerRunning) {
    // Before the start the first-created task of the highest priority is the one to run.
    if (pxCurrentTCB == nullptr || task->priority > pxCurrentTCB->priority) pxCurrentTCB = task;
  } else {
    request_switch_if_outranked(task);
  }
  taskEXIT_CRITICAL();

  if (createdTask != nullptr) *createdTask = task;
  return pdPASS;
}

void vTaskStartScheduler() {
  configASSERT(xTaskCreate(idle_task, "IDLE", configMINIMAL_STACK_SIZE, nullptr, kIdlePriority, nullptr) == pdPASS);
  configASSERT(kernel::create_timer_service() == pdPASS);
  kernel::port_mask_interrupts();
  s_tickCount = s_firstTick;
  s_schedulerRunning = true;
  portCONFIGURE_TIMER_FOR_RUN_TIME_STATS();
  s_runTimeAtSwitch = portGET_RUN_TIME_COUNTER_VALUE();
  kernel::port_prepare_first_task();
  vPortStartScheduler();
}

void vTaskDelay(TickType_t ticks) {
  configASSERT(s_schedulerRunning);
  if (ticks == 0) {
    taskYIELD();
    return;
  }
  taskENTER_CRITICAL();
  KernelTask* running = pxCurrentTCB;
  leave_ready_list(running);
  add_to_delayed_list(running, ticks);
  vPortYield();
  taskEXIT_CRITICAL();
}

TickType_t xTaskGetTickCount() { return s_tickCount; }

TaskHandle_t xTaskGetNext(TaskHandle_t previous) {
  return previous == nullptr ? s_firstCreated : previous->next_created;
}

const char* pcTaskGetName(TaskHandle_t task) { return task->name; }

std::uint32_t ulTaskGetRunTimeCounter(TaskHandle_t task) { return task->run_time; }

extern "C" BaseType_t xTaskIncrementTick() {
  kernel::assert_masked();
  const TickType_t now = s_tickCount + 1;
  s_tickCount = now;
  BaseType_t switchDue = pdFALSE;
  while (!s_delayed.empty()) {
    KernelTask* task = task_of_state(s_delayed.first());
    if (task->wake != now) break;
    List::remove(&task->state);
    if (task->event.linked()) List::remove(&task->event);
    make_ready(task);
    // A woken task of the running task's priority takes the core as well.
    if (task->priority >= pxCurrentTCB->priority) switchDue = pdTRUE;
  }
  return switchDue;
}

extern "C" void vTaskSwitchContext() {
  kernel::assert_masked();
  KernelTask* running = pxCurrentTCB;
  // The counter is read modulo 2^32, so the interval across its wrap is charged as well.
  const std::uint32_t runTime = portGET_RUN_TIME_COUNTER_VALUE();
  running->run_time += runTime - s_runTimeAtSwitch;
  s_runTimeAtSwitch = runTime;

  const UBaseType_t top = top_ready_priority();
  if (running->ready && running->priority == top) {
    // Yielding to a task of the same priority: the running one goes behind it.
    List::remove(&running->state);
    s_ready[top].push_back(&running->state);
  }
  pxCurrentTCB = task_of_state(s_ready[top].first());
}

namespace kernel {

bool scheduler_running() { return s_schedulerRunning; }

void block_running_task(List& waiters, TickType_t ticks) {
  assert_masked();
  KernelTask* running = pxCurrentTCB;
  leave_ready_list(running);
  waiters.insert_ordered(&running->event, [running](Link* other) { return task_of_event(other)->priority < running->priority; });
  if (ticks != portMAX_DELAY) add_to_delayed_list(running, ticks);
  vPortYield();
}

void wake_first_waiter(List& waiters) {
  assert_masked();
  KernelTask* task = task_of_event(waiters.first());
  List::remove(&task->event);
  if (task->state.linked()) List::remove(&task->state);  // its timeout no longer counts
  make_ready(task);
  if (s_schedulerRunning) request_switch_if_outranked(task);
}

}  // namespace kernel

void vKernelTestReset(TickType_t firstTick) {
  for (List& list : s_ready) list.clear();
  s_delayed.clear();
  s_readyPriorities = 0;
  s_tickCount = firstTick;
  s_firstTick = firstTick;
  s_schedulerRunning = false;
  s_firstCreated = s_lastCreated = nullptr;
  s_runTimeAtSwitch = 0;
  pxCurrentTCB = nullptr;
  kernel::timers_test_reset();
  kernel::heap_test_reset();
  kernel::port_test_reset();
}
