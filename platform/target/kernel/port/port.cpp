// The Cortex-M7 port: task frames, the first task's start, the context switch with lazy saving
// of the floating-point registers, and the idle wait.
//
// A switched-out task's stack holds, from its saved stack pointer upwards: s16-s31 (only when
// the task had used the FPU: EXC_RETURN bit 4 clear), r4-r11, its EXC_RETURN, then the frame
// that the exception entry stacked (with s0-s15 and FPSCR reserved when the FPU was in use;
// the core fills them only if the handler touches the FPU, which PendSV does when it saves).
#include "core/cm7.h"
#include "kernel/src/kernel_private.h"

// ---- local definitions ----------------------------------------------------------------------

namespace {

constexpr StackType_t kInitialXpsr = 0x01000000u;        // Thumb state
constexpr StackType_t kExcReturnThreadPsp = 0xFFFFFFFDu;  // thread mode, process stack, no FP

// Where a task function that returns ends up.
void task_returned() { configASSERT(!"a task function returned"); }

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

void* vPortInitContext(StackType_t* stackTop, TaskFunction_t code, void* parameter, const char*) {
  StackType_t* sp = stackTop;
  *--sp = kInitialXpsr;
  *--sp = reinterpret_cast<StackType_t>(code) & ~1u;  // PC
  *--sp = reinterpret_cast<StackType_t>(&task_returned);  // LR
  sp -= 4;                                               // r12, r3, r2, r1
  *--sp = reinterpret_cast<StackType_t>(parameter);     // r0
  *--sp = kExcReturnThreadPsp;
  sp -= 8;  // r4-r11
  return sp;
}

void vPortIdleWait() {}

// Resets the main stack to the vector table's initial value (nothing of main is needed again),
// enables interrupts and asks SVCall for the first task.
__attribute__((naked, noreturn)) void vPortStartScheduler() {
  __asm volatile(
      "ldr r0, =0xE000ED08\n"  // VTOR
      "ldr r0, [r0]\n"
      "ldr r0, [r0]\n"
      "msr msp, r0\n"
      "mov r0, #0\n"
      "msr control, r0\n"
      "cpsie i\n"
      "cpsie f\n"
      "dsb\n"
      "isb\n"
      "svc 0\n"
      "b .\n"
      ".ltorg\n");
}

extern "C" __attribute__((naked)) void vPortSVCHandler() {
  __asm volatile(
      "ldr r3, =pxCurrentTCB\n"
      "ldr r1, [r3]\n"
      "ldr r0, [r1]\n"
      "ldmia r0!, {r4-r11, lr}\n"
      "msr psp, r0\n"
      "isb\n"
      "mov r0, #0\n"
      "msr basepri, r0\n"
      "bx lr\n"
      ".ltorg\n");
}

extern "C" __attribute__((naked)) void xPortPendSVHandler() {
  __asm volatile(
      "mrs r0, psp\n"
      "isb\n"
      "tst lr, #0x10\n"
      "it eq\n"
      "vstmdbeq r0!, {s16-s31}\n"
      "stmdb r0!, {r4-r11, lr}\n"
      "ldr r3, =pxCurrentTCB\n"
      "ldr r2, [r3]\n"
      "str r0, [r2]\n"
      "bl vPortSwitchContextMasked\n"
      "ldr r3, =pxCurrentTCB\n"
      "ldr r1, [r3]\n"
      "ldr r0, [r1]\n"
      "ldmia r0!, {r4-r11, lr}\n"
      "tst lr, #0x10\n"
      "it eq\n"
      "vldmiaeq r0!, {s16-s31}\n"
      "msr psp, r0\n"
      "isb\n"
      "bx lr\n"
      ".ltorg\n");
}

extern "C" [[noreturn]] void vPortAssertFailed(const char*) {
  __set_BASEPRI(configMAX_SYSCALL_INTERRUPT_PRIORITY);
  __DSB();
  __ISB();
  for (;;) {
  }
}
