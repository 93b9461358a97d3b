// Enhanced LCD interface (eLCDIF): the RGB (dot-clock) panel controller, which fetches the
// frame buffer itself as bus master. CTRL, CTRL1, CTRL2 and VDCTRL0 have SET, CLR and TOG
// aliases at +4, +8 and +0xC.
#pragma once

#include <cstddef>
#include "device/fields/lcdif.h"
#include "hw/reg.h"

struct LCDIF_Type {
  reg32 CTRL;  // 0x000
  reg32 CTRL_SET;
  reg32 CTRL_CLR;
  reg32 CTRL_TOG;
  reg32 CTRL1;  // 0x010
  reg32 CTRL1_SET;
  reg32 CTRL1_CLR;
  reg32 CTRL1_TOG;
  reg32 CTRL2;  // 0x020
  reg32 CTRL2_SET;
  reg32 CTRL2_CLR;
  reg32 CTRL2_TOG;
  reg32 TRANSFER_COUNT;  // 0x030
  reg32 RESERVED0[3];
  reg32 CUR_BUF;  // 0x040
  reg32 RESERVED1[3];
  reg32 NEXT_BUF;  // 0x050
  reg32 RESERVED2[7];
  reg32 VDCTRL0;  // 0x070
  reg32 VDCTRL0_SET;
  reg32 VDCTRL0_CLR;
  reg32 VDCTRL0_TOG;
  reg32 VDCTRL1;  // 0x080
  reg32 RESERVED3[3];
  reg32 VDCTRL2;  // 0x090
  reg32 RESERVED4[3];
  reg32 VDCTRL3;  // 0x0A0
  reg32 RESERVED5[3];
  reg32 VDCTRL4;  // 0x0B0
  reg32 RESERVED6[55];
  reg32 BM_ERROR_STAT;  // 0x190
  reg32 RESERVED7[3];
  reg32 CRC_STAT;  // 0x1A0
  reg32 RESERVED8[3];
  reg32 STAT;  // 0x1B0, read-only
  reg32 RESERVED9[19];
  reg32 THRES;  // 0x200
};

#define LCDIF (reinterpret_cast<LCDIF_Type*>(LCDIF_BASE))

static_assert(offsetof(LCDIF_Type, TRANSFER_COUNT) == 0x030 && offsetof(LCDIF_Type, NEXT_BUF) == 0x050);
static_assert(offsetof(LCDIF_Type, VDCTRL0) == 0x070 && offsetof(LCDIF_Type, VDCTRL4) == 0x0B0);
static_assert(offsetof(LCDIF_Type, BM_ERROR_STAT) == 0x190 && offsetof(LCDIF_Type, STAT) == 0x1B0);
static_assert(offsetof(LCDIF_Type, THRES) == 0x200);
