// The application's main: panel reset, touch bus, the GUI task and the touch timer, then the
// kernel, which never returns. Also the run-time-statistics clock the kernel reads at every
// context switch.
#include "board/peripherals.h"
#include "device/rt1052.h"
#include "kernel/task.h"
#include "kernel/timers.h"
#include "source/fsl_qtmr.h"
#include "source/screens.h"
#include "source/touch.h"

// ---- local definitions ----------------------------------------------------------------------

namespace {

constexpr std::uint32_t GUI_TASK_STACK_WORDS = 0x2000;
constexpr UBaseType_t GUI_TASK_PRIORITY = 1;
constexpr TickType_t TOUCH_PERIOD_TICKS = 50;

TaskHandle_t s_guiTaskHandle;

}  // namespace

// ---- variables ------------------------------------------------------------------------------

// Incremented by the TMR4 interrupt only, read by the kernel at each switch: one word.
extern "C" {
volatile std::uint32_t s_runTimeTicks;
}

// ---- exported functions ---------------------------------------------------------------------

int main() {
  BOARD_ResetLcd();
  (void)BOARD_InitTouchI2c();
  (void)xTaskCreate(APP_GuiTask, "GUI_TASK", GUI_TASK_STACK_WORDS, nullptr, GUI_TASK_PRIORITY, &s_guiTaskHandle);
  const TimerHandle_t hTouchTimer = xTimerCreate("TOUCH", TOUCH_PERIOD_TICKS, 1, nullptr, APP_TouchTimerCallback);
  (void)xTimerGenericCommand(hTouchTimer, tmrCOMMAND_START, xTaskGetTickCount(), nullptr, 0);
  vTaskStartScheduler();
}

extern "C" void TMR4_IRQHandler() {
  QTMR_ClearStatusFlags(TMR4, kQTMR_Channel_0, 0xFFFFFFFFu);
  s_runTimeTicks = s_runTimeTicks + 1u;
}
