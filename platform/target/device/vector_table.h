// Where the running program's vector table lies in the chip's memory: the linker places it at
// __vectors_start__, and its first word is the initial stack pointer, _vStackTop.
#pragma once

#include <cstdint>

extern "C" const std::uint32_t __vectors_start__[];
extern "C" void _vStackTop();

#define VECTOR_TABLE_STACK_TOP _vStackTop

inline std::uint32_t vector_table_address() {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(__vectors_start__));
}

// A handler with nothing left to do: the core stays here until reset.
[[noreturn]] inline void halt_here(const char*) {
  for (;;) {
    __asm volatile("nop");
  }
}
