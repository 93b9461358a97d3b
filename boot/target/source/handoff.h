// The loader's final branch on the chip: main stack pointer, barriers, branch with exchange. It
// is one sequence, so nothing uses the stack after the stack pointer is loaded.
#pragma once

#include <cstdint>

[[noreturn]] __attribute__((always_inline)) inline void enter_image(std::uint32_t stack_pointer,
                                                                      std::uint32_t entry) {
  __asm volatile(
      "msr msp, %0\n"
      "dmb 0xF\n"
      "isb 0xF\n"
      "bx %1\n"
      "1: b 1b\n" ::"r"(stack_pointer),
      "r"(entry)
      : "memory");
  __builtin_unreachable();
}
