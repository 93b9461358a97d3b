// Flexible I/O (FLEXIO1, FLEXIO2): four shifters and four timers that software combines into
// serial interfaces. The SHIFTBUF views return the same buffer bit-, byte-, nibble- or
// half-word-swapped.
#pragma once

#include <cstddef>
#include "device/fields/flexio.h"
#include "hw/reg.h"

struct FLEXIO_Type {
  reg32 VERID;  // 0x000, read-only
  reg32 PARAM;  // read-only
  reg32 CTRL;
  reg32 PIN;  // read-only
  reg32 SHIFTSTAT;  // 0x010
  reg32 SHIFTERR;
  reg32 TIMSTAT;
  reg32 RESERVED0[1];
  reg32 SHIFTSIEN;  // 0x020
  reg32 SHIFTEIEN;
  reg32 TIMIEN;
  reg32 RESERVED1[1];
  reg32 SHIFTSDEN;  // 0x030
  reg32 RESERVED2[3];
  reg32 SHIFTSTATE;  // 0x040
  reg32 RESERVED3[15];
  reg32 SHIFTCTL[4];  // 0x080
  reg32 RESERVED4[28];
  reg32 SHIFTCFG[4];  // 0x100
  reg32 RESERVED5[60];
  reg32 SHIFTBUF[4];  // 0x200
  reg32 RESERVED6[28];
  reg32 SHIFTBUFBIS[4];  // 0x280
  reg32 RESERVED7[28];
  reg32 SHIFTBUFBYS[4];  // 0x300
  reg32 RESERVED8[28];
  reg32 SHIFTBUFBBS[4];  // 0x380
  reg32 RESERVED9[28];
  reg32 TIMCTL[4];  // 0x400
  reg32 RESERVED10[28];
  reg32 TIMCFG[4];  // 0x480
  reg32 RESERVED11[28];
  reg32 TIMCMP[4];  // 0x500
  reg32 RESERVED12[92];
  reg32 SHIFTBUFNBS[4];  // 0x680
  reg32 RESERVED13[28];
  reg32 SHIFTBUFHWS[4];  // 0x700
  reg32 RESERVED14[28];
  reg32 SHIFTBUFNIS[4];  // 0x780
};

#define FLEXIO1 (reinterpret_cast<FLEXIO_Type*>(FLEXIO1_BASE))
#define FLEXIO2 (reinterpret_cast<FLEXIO_Type*>(FLEXIO2_BASE))

static_assert(offsetof(FLEXIO_Type, SHIFTSDEN) == 0x030 && offsetof(FLEXIO_Type, SHIFTSTATE) == 0x040);
static_assert(offsetof(FLEXIO_Type, SHIFTCTL) == 0x080 && offsetof(FLEXIO_Type, SHIFTBUF) == 0x200);
static_assert(offsetof(FLEXIO_Type, SHIFTBUFBIS) == 0x280 && offsetof(FLEXIO_Type, TIMCTL) == 0x400);
static_assert(offsetof(FLEXIO_Type, TIMCMP) == 0x500 && offsetof(FLEXIO_Type, SHIFTBUFNBS) == 0x680);
static_assert(offsetof(FLEXIO_Type, SHIFTBUFNIS) == 0x780);
