// The boot loader as the simulator starts it: the same reset sequence without the section walk
// (the process loader set up the program's data), and the program's record for the boot ROM.
#include "device/vector_table.h"
#include "device/vectors.h"
#include "hw/hw_seam.h"
#include "libc/startup.h"

extern "C" {

extern const Vector g_pfnVectors[NUMBER_OF_INT_VECTORS];

const std::uint32_t host_vector_table_address = 0x60002000u;

HW_EXPORT extern const hw::HostProgram host_boot_program = {host_vector_table_address, g_pfnVectors, NUMBER_OF_INT_VECTORS,
                                           "boot loader"};

void ResetISR() {
  host_reset();
  halt_here("the boot loader's main returned");
}

}  // extern "C"
