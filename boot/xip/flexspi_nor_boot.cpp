/*
 * Places the image vector table and boot data in their boot-header sections; used keeps each
 * although no code refers to it.
 */
#include "xip/flexspi_nor_boot.h"

extern "C" __attribute__((section(".boot_hdr.ivt"), used)) const ivt image_vector_table = {
    IVT_HEADER, IMAGE_ENTRY_ADDRESS, IVT_RSVD, dcd_data, BOOT_DATA_ADDRESS, IVT_ADDRESS, CSF_ADDRESS, IVT_RSVD,
};

extern "C" __attribute__((section(".boot_hdr.boot_data"), used)) const BOOT_DATA_T boot_data = {
    FLASH_BASE, FLASH_SIZE, PLUGIN_FLAG, 0xFFFFFFFFu,
};
