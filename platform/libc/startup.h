// The C library's side of start-up: the section copy and zeroing helpers of the reset handlers,
// the standard streams, and the call of main.
#pragma once

#include <cstdint>

extern "C" {

// Copies `length` bytes in 32-bit words from `load` to `run`, lowest address first, while the
// count copied is below the length.
void data_init(std::uintptr_t load, std::uintptr_t run, std::uint32_t length);
// Writes zero words over `length` bytes from `start` the same way.
void bss_init(std::uintptr_t start, std::uint32_t length);

// Binds descriptor 0 (read) and 1, 2 (write) to the debugger's channel, unbuffered. No input or
// output happens here.
void _initio();

// _initio, then the program's main.
void __main();

// Walks the program's section tables: a data entry per three words up to the data table's end,
// then a bss entry per two words up to the bss table's end. Only the chip has them: on the host
// the process loader initialises the program's data.
void walk_section_tables();

// The host build's reset sequence: interrupts masked, SystemInit, interrupts unmasked, __main.
// The process loader has already set up the program's data, and the simulator has checked the
// chip's entry prologue in the copied image.
void host_reset();
}

int main();
