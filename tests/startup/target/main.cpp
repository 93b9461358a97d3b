// The semihosting step-over on an emulated Cortex-M7 with no debugger: QEMU's mps2-an500 runs
// with semihosting off, so a BKPT 0xAB escalates to HardFault as on a board with no probe. The
// firmware reports on the board's UART what a semihosting request returned, then fails a driver
// assertion: the program must stop there, so the last line must never appear.
#include <cstdint>

#include "device/vectors.h"
#include "drivers/fw_assert.h"
#include "libc/semihost.h"

extern "C" {
extern std::uint32_t _stack_top;
[[noreturn]] void qemu_reset();
}

namespace {

// The board's first UART (CMSDK APB UART).
struct Uart {
  volatile std::uint32_t DATA;
  volatile std::uint32_t STATE;
  volatile std::uint32_t CTRL;
  volatile std::uint32_t INTSTATUS;
  volatile std::uint32_t BAUDDIV;
};
Uart* const kUart0 = reinterpret_cast<Uart*>(0x40004000u);

void print(const char* text) {
  for (; *text != '\0'; ++text) {
    while ((kUart0->STATE & 1u) != 0) {
    }
    kUart0->DATA = static_cast<std::uint8_t>(*text);
  }
}

void print_number(std::uint32_t value) {
  char digits[11];
  char* text = digits + sizeof digits;
  *--text = '\0';
  do {
    *--text = static_cast<char>('0' + value % 10u);
    value /= 10u;
  } while (value != 0u);
  print(text);
}

volatile int g_minus_one = -1;

}  // namespace

__attribute__((section(".vectors"), used)) const Vector g_vectors[16] = {
    reinterpret_cast<Vector>(&_stack_top), qemu_reset, NMI_Handler, HardFault_Handler,
};

extern "C" void qemu_reset() {
  kUart0->BAUDDIV = 16;
  kUart0->CTRL = 1;  // transmitter on
  const std::uint32_t result = semihost_call(SYS_WRITE0, reinterpret_cast<std::uintptr_t>("unseen"));
  print("semihosting without a debugger returned ");
  print_number(result);
  print("\n");
  FW_ASSERT(g_minus_one >= 0);
  print("continued behind a failed assertion\n");
  for (;;) {
  }
}
