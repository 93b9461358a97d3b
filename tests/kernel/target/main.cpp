// The kernel's test firmware: tasks at several priorities, a delay and an auto-reload timer on
// SysTick, a priority-0 interrupt inside a critical section, and the floating-point registers of
// a task kept while another task uses its own values. Each result is one line of output, which
// the host test compares; lines starting with "bench:" are figures, not results.
#include "board.h"
#include "core/cm7.h"
#include "kernel/heap.h"
#include "kernel/task.h"
#include "kernel/timers.h"

// ---- local definitions ----------------------------------------------------------------------

namespace {

constexpr int kMidRounds = 20;
constexpr int kTimerExpiries = 4;

// ---- variables ------------------------------------------------------------------------------

char s_order[32];
int s_orderLength = 0;
volatile std::uint32_t s_midRounds = 0;
volatile int s_timerCount = 0;
TickType_t s_timerTicks[kTimerExpiries];
volatile bool s_irqARan = false, s_irqBRan = false;
std::size_t s_heapAfterAppObjects = 0, s_heapAfterTestTasks = 0;
bool s_passed = true;

const float kLowPattern[32] = {1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f, 7.5f, 8.5f, 9.5f, 10.5f, 11.5f,
                               12.5f, 13.5f, 14.5f, 15.5f, 16.5f, 17.5f, 18.5f, 19.5f, 20.5f, 21.5f,
                               22.5f, 23.5f, 24.5f, 25.5f, 26.5f, 27.5f, 28.5f, 29.5f, 30.5f, 31.5f,
                               32.5f};
const float kMidPattern[32] = {-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12, -13, -14, -15, -16,
                               -17, -18, -19, -20, -21, -22, -23, -24, -25, -26, -27, -28, -29, -30,
                               -31, -32};

// ---- local functions ------------------------------------------------------------------------

void append(char* out, int& length, const char* text) {
  while (*text != '\0') out[length++] = *text++;
  out[length] = '\0';
}

void append_number(char* out, int& length, std::uint32_t value) {
  char digits[10];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (n > 0) out[length++] = digits[--n];
  out[length] = '\0';
}

void ran_first(const char* name) {
  if (s_orderLength != 0) append(s_order, s_orderLength, " ");
  append(s_order, s_orderLength, name);
}

void check(bool ok, const char* line) {
  if (!ok) s_passed = false;
  board_print(ok ? line : "FAILED: see the line that should stand here");
}

void high_task(void*) {
  ran_first("High");
  const TickType_t start = xTaskGetTickCount();
  vTaskDelay(10);
  check(start == 0 && xTaskGetTickCount() == 10, "High: a delay of 10 ticks from tick 0 ended at tick 10");

  NVIC->IP[kBoardIrqA] = 0x00;
  NVIC->IP[kBoardIrqB] = 0xF0;
  NVIC_EnableIRQ(static_cast<IRQn_Type>(kBoardIrqA));
  NVIC_EnableIRQ(static_cast<IRQn_Type>(kBoardIrqB));
  taskENTER_CRITICAL();
  NVIC_SetPendingIRQ(static_cast<IRQn_Type>(kBoardIrqB));
  NVIC_SetPendingIRQ(static_cast<IRQn_Type>(kBoardIrqA));
  __DSB();
  __ISB();
  const bool insideA = s_irqARan, insideB = s_irqBRan;
  taskEXIT_CRITICAL();
  check(insideA && !insideB && s_irqBRan, "critical section: priority 0x00 taken inside it, 0xF0 after it");
  vTaskDelay(portMAX_DELAY);
}

// Loads its own values into s0-s31 every tick: each round makes the low task's registers pass
// through a switch away and back with lazy stacking.
void mid_task(void*) {
  ran_first("Mid");
  while (s_midRounds < kMidRounds) {
    __asm volatile("vldmia %0, {s0-s31}" ::"r"(kMidPattern)
                   : "memory", "d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8", "d9", "d10", "d11",
                     "d12", "d13", "d14", "d15");
    s_midRounds = s_midRounds + 1;
    vTaskDelay(1);
  }
  vTaskDelay(portMAX_DELAY);
}

void timer_callback(TimerHandle_t) {
  if (s_timerCount < kTimerExpiries) s_timerTicks[s_timerCount] = xTaskGetTickCount();
  s_timerCount = s_timerCount + 1;
}

void low_task(void*) {
  ran_first("Low");
  float kept[32];
  // The registers hold the pattern while the task is preempted, round after round.
  __asm volatile(
      "vldmia %[in], {s0-s31}\n"
      "1: ldr r12, [%[rounds]]\n"
      "cmp r12, %[target]\n"
      "blo 1b\n"
      "vstmia %[out], {s0-s31}\n" ::[in] "r"(kLowPattern),
      [out] "r"(kept), [rounds] "r"(&s_midRounds), [target] "r"(kMidRounds)
      : "r12", "cc", "memory", "d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8", "d9", "d10", "d11", "d12",
        "d13", "d14", "d15");
  bool same = true;
  for (int i = 0; i < 32; ++i) same = same && kept[i] == kLowPattern[i];
  check(same, "Low: s0-s31 kept while Mid ran 20 rounds with its own values");

  while (s_timerCount < kTimerExpiries) vTaskDelay(1);
  char line[64];
  int length = 0;
  append(line, length, "timer: expiries at ticks");
  for (const TickType_t tick : s_timerTicks) {
    append(line, length, " ");
    append_number(line, length, tick);
  }
  board_print(line);
  check(s_timerTicks[0] == 5 && s_timerTicks[3] == 20, "timer: every 5 ticks from its start at tick 0");

  length = 0;
  append(line, length, "first runs: ");
  append(line, length, s_order);
  board_print(line);

  // The application's objects: its task, its timer with the queue, IDLE and "Tmr Svc".
  const std::size_t used = (configTOTAL_HEAP_SIZE - s_heapAfterAppObjects) +
                           (s_heapAfterTestTasks - xPortGetFreeHeapSize());
  length = 0;
  append(line, length, "bench: heap used by the application's objects: ");
  append_number(line, length, static_cast<std::uint32_t>(used));
  append(line, length, " of 65536 bytes");
  board_print(line);
  board_exit(s_passed);
}

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

void board_irq_a() { s_irqARan = true; }
void board_irq_b() { s_irqBRan = true; }

int main() {
  board_print("kernel test on an emulated Cortex-M7");
  // Like the application's GUI task and touch timer.
  xTaskCreate(low_task, "Low", 0x2000, nullptr, 1, nullptr);
  TimerHandle_t timer = xTimerCreate("Every5", 5, pdTRUE, nullptr, timer_callback);
  xTimerGenericCommand(timer, tmrCOMMAND_START, xTaskGetTickCount(), nullptr, 0);
  s_heapAfterAppObjects = xPortGetFreeHeapSize();
  xTaskCreate(high_task, "High", 256, nullptr, 3, nullptr);
  xTaskCreate(mid_task, "Mid", 256, nullptr, 2, nullptr);
  s_heapAfterTestTasks = xPortGetFreeHeapSize();
  vTaskStartScheduler();
  return 0;
}
