// HardFault: a semihosting request (BKPT 0xAB) made while no debugger is attached ends up here.
// The handler steps over the breakpoint and returns 32 as the request's result, so the program
// goes on behind it; any other fault stays here.
#include <cstdint>

#include "device/vector_table.h"

extern "C" {

void HardFault_Decode(std::uint32_t* frame) {
  constexpr std::uint16_t kSemihostingBreakpoint = 0xBEAB;
  auto* pc = reinterpret_cast<const std::uint16_t*>(static_cast<std::uintptr_t>(frame[6]));
  if (*pc == kSemihostingBreakpoint) {
    frame[6] += 2;  // return behind the breakpoint
    frame[0] = 32;  // r0: the request's result
    return;
  }
  halt_here("HardFault");
}

// The stacked frame is on the stack the faulting code used: EXC_RETURN bit 2 tells which.
__attribute__((naked)) void HardFault_Handler() {
  __asm volatile(
      "tst lr, #4\n"
      "ite eq\n"
      "mrseq r0, msp\n"
      "mrsne r0, psp\n"
      "b HardFault_Decode\n");
}

}  // extern "C"
