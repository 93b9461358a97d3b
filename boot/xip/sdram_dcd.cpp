// No device configuration data: the boot ROM is given no register writes, and the loader's own
// code sets up the SDRAM. The IVT still names this single zero byte.
#include "xip/flexspi_nor_boot.h"

extern "C" __attribute__((section(".boot_hdr.dcd_data"), used)) const std::uint8_t dcd_data[DCD_ARRAY_SIZE] = {0x00};
