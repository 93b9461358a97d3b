// The application image's vector table and core clock variable. The table is the image's first
// 672 bytes; the boot loader takes the stack pointer and the entry from its first two words.
#include "device/system_init.h"
#include "device/vectors.h"

extern "C" {

// The kernel's handlers: its start, its context switch and its tick.
void vPortSVCHandler();
void xPortPendSVHandler();
void xPortSysTickHandler();

// The core clock the boot loader sets up; the kernel derives its tick from it.
std::uint32_t SystemCoreClock = 600000000u;

__attribute__((section(".isr_vector"), used)) extern const Vector g_pfnVectors[NUMBER_OF_INT_VECTORS] = {
    VECTOR_TABLE_SYSTEM(vPortSVCHandler, xPortPendSVHandler, xPortSysTickHandler) VECTOR_TABLE_INTERRUPTS};

}  // extern "C"
