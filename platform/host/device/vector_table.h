// Where the running program's vector table lies in the chip's memory. The host build keeps the
// table in host memory; each program's host start-up names the chip address it stands for.
#pragma once

#include <cstdint>

#include "hw/hw_seam.h"

extern "C" const std::uint32_t host_vector_table_address;

// Word 0 of a vector table holds the stack pointer, which the host build has no use for.
#define VECTOR_TABLE_STACK_TOP nullptr

inline std::uint32_t vector_table_address() { return host_vector_table_address; }

// A handler that would spin for ever on the chip ends the run with a report instead.
[[noreturn]] inline void halt_here(const char* why) { hw::halt(why); }
