// What both ports share because both run on a Cortex-M7 core, the real one or the simulator's
// model of it: critical sections on BASEPRI, the yield request through PendSV, the core set-up
// of the scheduler start and the tick handler. Only core registers and intrinsics are used.
#include "core/cm7.h"
#include "device/irq.h"
#include "kernel/port/port.h"
#include "kernel/task.h"

// ---- local definitions ----------------------------------------------------------------------

namespace {

// Before the first task runs the count is not zero, so leaving a critical section keeps the
// mask raised until the first task starts with a count of zero.
constexpr UBaseType_t kNestingBeforeScheduler = 0xAAAAAAAAu;

constexpr std::uint32_t kSystickCoreClockTickEnable =
    SysTick_CTRL_CLKSOURCE_Msk | SysTick_CTRL_TICKINT_Msk | SysTick_CTRL_ENABLE_Msk;

// ---- variables ------------------------------------------------------------------------------

UBaseType_t s_criticalNesting = kNestingBeforeScheduler;

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

namespace kernel {

void port_mask_interrupts() {
  __set_BASEPRI(configMAX_SYSCALL_INTERRUPT_PRIORITY);
  __DSB();
  __ISB();
}

bool port_interrupts_masked() { return __get_BASEPRI() != 0; }

void port_prepare_first_task() {
  // Every priority the kernel uses must survive in the implemented bits.
  const std::uint8_t original = NVIC->IP[0];
  NVIC->IP[0] = 0xFFu;
  const std::uint8_t implemented = NVIC->IP[0];
  NVIC->IP[0] = original;
  configASSERT((configMAX_SYSCALL_INTERRUPT_PRIORITY & ~implemented) == 0 &&
               (configKERNEL_INTERRUPT_PRIORITY & ~implemented) == 0);

  SCB->SHPR[SCB_ShprIndex(PendSV_IRQn)] = configKERNEL_INTERRUPT_PRIORITY;
  SCB->SHPR[SCB_ShprIndex(SysTick_IRQn)] = configKERNEL_INTERRUPT_PRIORITY;
  SysTick->CTRL = 0;
  SysTick->VAL = 0;
  SysTick->LOAD = configCPU_CLOCK_HZ / configTICK_RATE_HZ - 1u;
  SysTick->CTRL = kSystickCoreClockTickEnable;

  SCB->CPACR |= SCB_CPACR_CP10_CP11_FULL;
  FPU->FPCCR |= FPU_FPCCR_ASPEN_Msk | FPU_FPCCR_LSPEN_Msk;
  s_criticalNesting = 0;
}

void port_test_reset() { s_criticalNesting = kNestingBeforeScheduler; }

}  // namespace kernel

extern "C" void vPortEnterCritical() {
  kernel::port_mask_interrupts();
  ++s_criticalNesting;
}

extern "C" void vPortExitCritical() {
  configASSERT(s_criticalNesting != 0);
  if (--s_criticalNesting == 0) __set_BASEPRI(0);
}

extern "C" void vPortYield() {
  SCB->ICSR = SCB_ICSR_PENDSVSET_Msk;
  __DSB();
  __ISB();
}

extern "C" void xPortSysTickHandler() {
  kernel::port_mask_interrupts();
  if (xTaskIncrementTick() != pdFALSE) vPortYield();
  __set_BASEPRI(0);
}

extern "C" void vPortSwitchContextMasked() {
  kernel::port_mask_interrupts();
  vTaskSwitchContext();
  __set_BASEPRI(0);
}
