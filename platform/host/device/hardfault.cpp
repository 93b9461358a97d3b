// The simulator raises no hard faults of its own (it reports them as they happen), and plays an
// attached debugger for semihosting, so this handler only ends the run.
#include "device/vector_table.h"

extern "C" void HardFault_Handler() { halt_here("HardFault"); }
