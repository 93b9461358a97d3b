// Start-up, vector table and semihosting of the kernel's test firmware on QEMU's mps2-an500.
#include "board.h"

#include "core/cm7.h"
#include "kernel/port/port.h"
#include "libc/semihost.h"

extern "C" {
// Initialised data is stored at _data_load and copied to _data_start.._data_end, .bss runs from
// _bss_start to _bss_end, and _stack_top is the first vector, the initial stack pointer.
extern std::uint32_t _data_start, _data_end, _data_load, _bss_start, _bss_end, _stack_top;
[[noreturn]] void board_reset();
int main();
}

// ---- local definitions ----------------------------------------------------------------------

namespace {

// The exit reason passed to SYS_EXIT for a failed run; a passing run reports
// ADP_Stopped_ApplicationExit.
constexpr std::uint32_t kRunTimeErrorUnknown = 0x20023;

using Vector = void (*)();

// Serves NMI and every fault vector, so an unexpected exception ends the run as a failure.
void fault() {
  board_print("fault: the core took an exception the test does not expect");
  board_exit(false);
}

void irq_a() { board_irq_a(); }
void irq_b() { board_irq_b(); }

}  // namespace

// ---- variables ------------------------------------------------------------------------------

__attribute__((section(".vectors"), used)) const Vector g_vectors[16 + kBoardIrqCount] = {
    reinterpret_cast<Vector>(&_stack_top),
    board_reset,
    fault,  // NMI
    fault,  // HardFault
    fault,  // MemManage
    fault,  // BusFault
    fault,  // UsageFault
    nullptr, nullptr, nullptr, nullptr,
    vPortSVCHandler,
    fault,  // DebugMon
    nullptr,
    xPortPendSVHandler,
    xPortSysTickHandler,
    // IRQ 0-19 unused, then kBoardIrqA and kBoardIrqB; the rest stay empty.
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    irq_a,
    irq_b,
};
static_assert(kBoardIrqA == 20 && kBoardIrqB == 21, "the vector table above places them");

// ---- exported functions ---------------------------------------------------------------------

void board_print(const char* text) {
  semihost_call(SYS_WRITE0, reinterpret_cast<std::uintptr_t>(text));
  semihost_call(SYS_WRITE0, reinterpret_cast<std::uintptr_t>("\n"));
}

void board_exit(bool passed) {
  semihost_call(SYS_EXIT, passed ? ADP_Stopped_ApplicationExit : kRunTimeErrorUnknown);
  // Spins in case the exit request returns.
  for (;;) {
  }
}

extern "C" void board_reset() {
  // CP10 and CP11 give the floating-point unit full access; DSB and ISB make that take effect
  // before later instructions.
  SCB->CPACR |= SCB_CPACR_CP10_CP11_FULL;  // before any floating-point instruction
  __DSB();
  __ISB();
  // Copies and clears whole words, so these bounds are taken as word addresses.
  for (std::uint32_t *from = &_data_load, *to = &_data_start; to < &_data_end;) *to++ = *from++;
  for (std::uint32_t* to = &_bss_start; to < &_bss_end;) *to++ = 0;
  // A main that returns counts as a failed run.
  main();
  board_exit(false);
}
