// The application as the simulator enters it after the boot loader's final branch: the same
// reset sequence without the fixed prologue (the simulator checks that in the copied image) and
// without the section walk, and the program's record.
#include "device/vector_table.h"
#include "device/vectors.h"
#include "hw/hw_seam.h"
#include "libc/startup.h"

extern "C" {

extern const Vector g_pfnVectors[NUMBER_OF_INT_VECTORS];

const std::uint32_t host_vector_table_address = 0x80000000u;

HW_EXPORT extern const hw::HostProgram host_app_program = {host_vector_table_address, g_pfnVectors, NUMBER_OF_INT_VECTORS,
                                          "application"};

void ResetISR() {
  host_reset();
  halt_here("the application's main returned");
}

}  // extern "C"
