// Register blocks of the Cortex-M7 core: system control block with the cache maintenance
// operations, SysTick, NVIC, MPU and the floating-point unit's control registers.
#pragma once

#include <cstddef>

#include "core/fields/cm7_regs.h"
#include "hw/reg.h"

struct SCB_Type {
  reg32 CPUID;  // 0xD00
  reg32 ICSR;
  reg32 VTOR;
  reg32 AIRCR;
  reg32 SCR;
  reg32 CCR;
  reg8 SHPR[12];  // 0xD18: one priority byte per system handler, exception 4 upwards
  reg32 SHCSR;  // 0xD24
  reg32 CFSR;
  reg32 HFSR;
  reg32 DFSR;
  reg32 MMFAR;
  reg32 BFAR;
  reg32 AFSR;
  reg32 ID_PFR[2];  // 0xD40
  reg32 ID_DFR;
  reg32 ID_AFR;
  reg32 ID_MMFR[4];
  reg32 ID_ISAR[5];
  reg32 RESERVED0[1];
  reg32 CLIDR;  // 0xD78
  reg32 CTR;
  reg32 CCSIDR;  // 0xD80
  reg32 CSSELR;
  reg32 CPACR;  // 0xD88
  reg32 RESERVED1[93];
  reg32 STIR;  // 0xF00
  reg32 RESERVED2[15];
  reg32 MVFR0;  // 0xF40
  reg32 MVFR1;
  reg32 MVFR2;
  reg32 RESERVED3[1];
  reg32 ICIALLU;  // 0xF50
  reg32 RESERVED4[1];
  reg32 ICIMVAU;  // 0xF58
  reg32 DCIMVAC;
  reg32 DCISW;  // 0xF60
  reg32 DCCMVAU;
  reg32 DCCMVAC;
  reg32 DCCSW;
  reg32 DCCIMVAC;
  reg32 DCCISW;  // 0xF74
  reg32 BPIALL;
  reg32 RESERVED5[5];
  reg32 ITCMCR;  // 0xF90
  reg32 DTCMCR;
  reg32 AHBPCR;
  reg32 CACR;
  reg32 AHBSCR;
  reg32 RESERVED6[1];
  reg32 ABFSR;  // 0xFA8
};

struct SysTick_Type {
  reg32 CTRL;
  reg32 LOAD;
  reg32 VAL;
  reg32 CALIB;
};

struct NVIC_Type {
  reg32 ISER[8];  // 0x000 (0xE000E100)
  reg32 RESERVED0[24];
  reg32 ICER[8];  // 0x080
  reg32 RESERVED1[24];
  reg32 ISPR[8];  // 0x100
  reg32 RESERVED2[24];
  reg32 ICPR[8];  // 0x180
  reg32 RESERVED3[24];
  reg32 IABR[8];  // 0x200
  reg32 RESERVED4[56];
  reg8 IP[240];  // 0x300: one priority byte per interrupt
  reg32 RESERVED5[644];
  reg32 STIR;  // 0xE00
};

struct MPU_Type {
  reg32 TYPE;
  reg32 CTRL;
  reg32 RNR;
  reg32 RBAR;
  reg32 RASR;
  reg32 RBAR_A1;
  reg32 RASR_A1;
  reg32 RBAR_A2;
  reg32 RASR_A2;
  reg32 RBAR_A3;
  reg32 RASR_A3;
};

struct FPU_Type {
  reg32 RESERVED0[1];
  reg32 FPCCR;  // 0xE000EF34
  reg32 FPCAR;
  reg32 FPDSCR;
};

#define SCB (reinterpret_cast<SCB_Type*>(SCB_BASE))
#define SysTick (reinterpret_cast<SysTick_Type*>(SysTick_BASE))
#define NVIC (reinterpret_cast<NVIC_Type*>(NVIC_BASE))
#define MPU (reinterpret_cast<MPU_Type*>(MPU_BASE))
#define FPU (reinterpret_cast<FPU_Type*>(FPU_BASE))

// The register maps above must match the architecture's addresses exactly.
static_assert(offsetof(SCB_Type, CCR) == 0x14 && offsetof(SCB_Type, SHPR) == 0x18);
static_assert(offsetof(SCB_Type, SHCSR) == 0x24 && offsetof(SCB_Type, CLIDR) == 0x78);
static_assert(offsetof(SCB_Type, CCSIDR) == 0x80 && offsetof(SCB_Type, CPACR) == 0x88);
static_assert(offsetof(SCB_Type, STIR) == 0x200 && offsetof(SCB_Type, MVFR0) == 0x240);
static_assert(offsetof(SCB_Type, ICIALLU) == 0x250 && offsetof(SCB_Type, DCISW) == 0x260);
static_assert(offsetof(SCB_Type, DCCISW) == 0x274 && offsetof(SCB_Type, ITCMCR) == 0x290);
static_assert(offsetof(SCB_Type, ABFSR) == 0x2A8);
static_assert(offsetof(NVIC_Type, ICER) == 0x80 && offsetof(NVIC_Type, IABR) == 0x200);
static_assert(offsetof(NVIC_Type, IP) == 0x300 && offsetof(NVIC_Type, STIR) == 0xE00);
static_assert(offsetof(MPU_Type, RASR_A3) == 0x28);
