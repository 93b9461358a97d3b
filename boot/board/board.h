// Board set-up of the loader: memory protection and caches, and the SDRAM controller.
#pragma once

#include "drivers/fsl_common.h"

// Replaces the memory attributes with the board's nine MPU regions and leaves both caches
// invalidated and on.
void BOARD_ConfigMPU(void);

// Sets up the SEMC for the board's 32 MB SDRAM on chip select 0 at 0x80000000; returns the
// SDRAM configuration's status.
status_t BOARD_InitSEMC(void);
