// Software timers and the timer service task. Only that task touches the list of active timers;
// other tasks reach it through commands on the queue "TmrQ".
#include <new>

#include "kernel/heap.h"
#include "kernel/src/kernel_private.h"
#include "kernel/src/queue.h"
#include "kernel/timers.h"

// ---- types ----------------------------------------------------------------------------------

struct KernelTimer {
  kernel::Link link;  // on the active list while armed
  TickType_t expiry;
  TickType_t period;
  TimerCallbackFunction_t callback;
  void* id;
  const char* name;  // for a debugger's view of the kernel
  bool autoReload;
};

namespace {

using kernel::Link;
using kernel::List;

struct Command {
  BaseType_t id;
  TickType_t value;
  KernelTimer* timer;
};

// One slot of the command queue: 16 bytes a command, the size the configuration reserves.
union CommandSlot {
  Command command;
  std::uint8_t bytes[16];
};
static_assert(sizeof(CommandSlot) == 16);

// ---- local definitions ----------------------------------------------------------------------

constexpr TickType_t kLongestPeriod = 0x7FFFFFFFu;

KernelTimer* timer_of(Link* link) { return kernel::owner_of<KernelTimer, offsetof(KernelTimer, link)>(link); }

// Tick order modulo 2^32: expiries lie within 2^31 ticks of one another and of now, since
// periods are shorter than that, so the order holds across the wrap of the tick count.
bool tick_reached(TickType_t now, TickType_t tick) { return static_cast<std::int32_t>(now - tick) >= 0; }

// ---- variables ------------------------------------------------------------------------------

KernelQueue* s_commands = nullptr;
constinit List s_active;  // ordered by expiry

// ---- local functions ------------------------------------------------------------------------

bool create_command_queue() {
  if (s_commands == nullptr) s_commands = kernel::queue_create(configTIMER_QUEUE_LENGTH, sizeof(CommandSlot), "TmrQ");
  return s_commands != nullptr;
}

void arm(KernelTimer* timer, TickType_t expiry) {
  timer->expiry = expiry;
  s_active.insert_ordered(&timer->link, [expiry](Link* other) { return !tick_reached(expiry, timer_of(other)->expiry); });
}

// Runs the callbacks of the timers due at `now`. An auto-reload timer's next expiry counts from
// its due tick, not from the tick its callback ran at, so a late or slow callback causes no drift.
void expire_due_timers(TickType_t now) {
  while (!s_active.empty()) {
    KernelTimer* timer = timer_of(s_active.first());
    if (!tick_reached(now, timer->expiry)) return;
    List::remove(&timer->link);
    if (timer->autoReload) arm(timer, timer->expiry + timer->period);
    timer->callback(timer);
  }
}

void apply(const Command& command) {
  KernelTimer* timer = command.timer;
  if (timer->link.linked()) List::remove(&timer->link);
  arm(timer, command.value + timer->period);
}

void timer_service_task(void*) {
  for (;;) {
    expire_due_timers(xTaskGetTickCount());
    const TickType_t now = xTaskGetTickCount();
    TickType_t timeout = portMAX_DELAY;
    if (!s_active.empty()) {
      const TickType_t expiry = timer_of(s_active.first())->expiry;
      if (tick_reached(now, expiry)) continue;  // a callback outlasted the next expiry
      timeout = expiry - now;
    }
    CommandSlot slot{};
    if (kernel::queue_receive(s_commands, &slot, now, timeout)) apply(slot.command);
  }
}

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

TimerHandle_t xTimerCreate(const char* name, TickType_t period, UBaseType_t autoReload, void* timerId,
                           TimerCallbackFunction_t callback) {
  configASSERT(period != 0 && period <= kLongestPeriod);
  if (!create_command_queue()) return nullptr;
  void* block = pvPortMalloc(sizeof(KernelTimer));
  if (block == nullptr) return nullptr;
  return new (block) KernelTimer{{}, 0, period, callback, timerId, name, autoReload != 0};
}

BaseType_t xTimerGenericCommand(TimerHandle_t timer, BaseType_t commandId, TickType_t optionalValue,
                                BaseType_t*, TickType_t ticksToWait) {
  configASSERT(timer != nullptr && commandId == tmrCOMMAND_START);
  CommandSlot slot{};
  slot.command = Command{commandId, optionalValue, timer};
  return kernel::queue_send(s_commands, &slot, ticksToWait) ? pdPASS : pdFAIL;
}

namespace kernel {

BaseType_t create_timer_service() {
  if (!create_command_queue()) return pdFAIL;
  return xTaskCreate(timer_service_task, "Tmr Svc", configTIMER_TASK_STACK_DEPTH, nullptr,
                     configTIMER_TASK_PRIORITY, nullptr);
}

void timers_test_reset() {
  s_commands = nullptr;
  s_active.clear();
}

}  // namespace kernel
