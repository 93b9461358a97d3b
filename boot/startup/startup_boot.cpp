// The boot loader's vector table and core clock variable. Only the fault slots can be taken:
// the loader enables no interrupt.
#include "device/system_init.h"
#include "device/vectors.h"

extern "C" {

std::uint32_t SystemCoreClock = 528000000u;  // DEFAULT_SYSTEM_CLOCK, until the clock set-up

__attribute__((section(".isr_vector"), used)) extern const Vector g_pfnVectors[NUMBER_OF_INT_VECTORS] = {
    VECTOR_TABLE_SYSTEM(SVC_Handler, PendSV_Handler, SysTick_Handler) VECTOR_TABLE_INTERRUPTS};

}  // extern "C"
