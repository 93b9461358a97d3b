// Smart external memory controller (SEMC): chip-select regions, the SDRAM control registers
// and the IP command interface that sends single commands to a device.
#pragma once

#include <cstddef>

#include "device/fields/semc.h"
#include "hw/reg.h"

struct SEMC_Type {
  reg32 MCR;  // 0x000
  reg32 IOCR;
  reg32 BMCR0;
  reg32 BMCR1;
  reg32 BR[9];  // 0x010: BR0..BR8
  reg32 RESERVED0[1];
  reg32 INTEN;  // 0x038
  reg32 INTR;  // write 1 to clear
  reg32 SDRAMCR0;  // 0x040
  reg32 SDRAMCR1;
  reg32 SDRAMCR2;
  reg32 SDRAMCR3;
  reg32 NANDCR0;  // 0x050
  reg32 NANDCR1;
  reg32 NANDCR2;
  reg32 NANDCR3;
  reg32 NORCR0;  // 0x060
  reg32 NORCR1;
  reg32 NORCR2;
  reg32 NORCR3;
  reg32 SRAMCR0;  // 0x070
  reg32 SRAMCR1;
  reg32 SRAMCR2;
  reg32 SRAMCR3;
  reg32 DBICR0;  // 0x080
  reg32 DBICR1;
  reg32 RESERVED1[2];
  reg32 IPCR0;  // 0x090
  reg32 IPCR1;
  reg32 IPCR2;
  reg32 IPCMD;
  reg32 IPTXDAT;  // 0x0A0
  reg32 RESERVED2[3];
  reg32 IPRXDAT;  // 0x0B0
  reg32 RESERVED3[3];
  reg32 STS[16];  // 0x0C0: STS0..STS15
};

#define SEMC (reinterpret_cast<SEMC_Type*>(SEMC_BASE))

static_assert(offsetof(SEMC_Type, BR) == 0x010 && offsetof(SEMC_Type, INTEN) == 0x038);
static_assert(offsetof(SEMC_Type, SDRAMCR0) == 0x040 && offsetof(SEMC_Type, DBICR1) == 0x084);
static_assert(offsetof(SEMC_Type, IPCR0) == 0x090 && offsetof(SEMC_Type, IPTXDAT) == 0x0A0);
static_assert(offsetof(SEMC_Type, IPRXDAT) == 0x0B0 && offsetof(SEMC_Type, STS) == 0x0C0);
