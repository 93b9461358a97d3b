// The handlers every vector table shares: NMI, the catch-all for interrupts without a driver,
// and one stub per interrupt request that calls the driver-level handler of its peripheral.
// Stubs and driver handlers are weak, so an SDK driver or the program itself replaces them by
// defining the name.
#include "device/irq_list.h"
#include "device/vector_table.h"

extern "C" {

void NMI_Handler() { halt_here("NMI"); }

void IntDefaultHandler() { halt_here("an interrupt without a handler was taken"); }

void SVC_Handler() __attribute__((weak, alias("IntDefaultHandler")));
void PendSV_Handler() __attribute__((weak, alias("IntDefaultHandler")));
void SysTick_Handler() __attribute__((weak, alias("IntDefaultHandler")));

#define DEFINE_IRQ_STUB(name)                                                            \
  void name##_DriverIRQHandler() __attribute__((weak, alias("IntDefaultHandler")));     \
  __attribute__((weak)) void name##_IRQHandler() { name##_DriverIRQHandler(); }
RT1052_INTERRUPTS(DEFINE_IRQ_STUB)
#undef DEFINE_IRQ_STUB

}  // extern "C"
