// Register blocks of the Cortex-M7 core: system control block with the cache maintenance
// operations, SysTick, NVIC, MPU and the floating-point unit's control registers.
#pragma once

#include <cstdint>

#include "reg.h"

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

inline constexpr std::uint32_t SCS_BASE = 0xE000E000u;
inline constexpr std::uint32_t SysTick_BASE = SCS_BASE + 0x010u;
inline constexpr std::uint32_t NVIC_BASE = SCS_BASE + 0x100u;
inline constexpr std::uint32_t SCB_BASE = SCS_BASE + 0xD00u;
inline constexpr std::uint32_t MPU_BASE = SCS_BASE + 0xD90u;
inline constexpr std::uint32_t FPU_BASE = SCS_BASE + 0xF30u;

#define SCB ((SCB_Type*)SCB_BASE)
#define SysTick ((SysTick_Type*)SysTick_BASE)
#define NVIC ((NVIC_Type*)NVIC_BASE)
#define MPU ((MPU_Type*)MPU_BASE)
#define FPU ((FPU_Type*)FPU_BASE)

// SCB
inline constexpr std::uint32_t SCB_ICSR_VECTACTIVE_Msk = 0x1FFu;
inline constexpr std::uint32_t SCB_ICSR_VECTPENDING_Pos = 12;
inline constexpr std::uint32_t SCB_ICSR_VECTPENDING_Msk = 0x1FFu << SCB_ICSR_VECTPENDING_Pos;
inline constexpr std::uint32_t SCB_ICSR_ISRPENDING_Msk = 1u << 22;
inline constexpr std::uint32_t SCB_ICSR_PENDSTCLR_Msk = 1u << 25;
inline constexpr std::uint32_t SCB_ICSR_PENDSTSET_Msk = 1u << 26;
inline constexpr std::uint32_t SCB_ICSR_PENDSVCLR_Msk = 1u << 27;
inline constexpr std::uint32_t SCB_ICSR_PENDSVSET_Msk = 1u << 28;
inline constexpr std::uint32_t SCB_ICSR_NMIPENDSET_Msk = 1u << 31;

inline constexpr std::uint32_t SCB_VTOR_TBLOFF_Msk = 0xFFFFFF80u;

inline constexpr std::uint32_t SCB_AIRCR_VECTKEY_Pos = 16;
inline constexpr std::uint32_t SCB_AIRCR_VECTKEY_Msk = 0xFFFFu << SCB_AIRCR_VECTKEY_Pos;
inline constexpr std::uint32_t SCB_AIRCR_PRIGROUP_Pos = 8;
inline constexpr std::uint32_t SCB_AIRCR_PRIGROUP_Msk = 7u << SCB_AIRCR_PRIGROUP_Pos;
inline constexpr std::uint32_t SCB_AIRCR_SYSRESETREQ_Msk = 1u << 2;

inline constexpr std::uint32_t SCB_CCR_DC_Pos = 16;
inline constexpr std::uint32_t SCB_CCR_DC_Msk = 1u << SCB_CCR_DC_Pos;
inline constexpr std::uint32_t SCB_CCR_IC_Pos = 17;
inline constexpr std::uint32_t SCB_CCR_IC_Msk = 1u << SCB_CCR_IC_Pos;
inline constexpr std::uint32_t SCB_CCR_BP_Msk = 1u << 18;

inline constexpr std::uint32_t SCB_SHCSR_MEMFAULTENA_Pos = 16;
inline constexpr std::uint32_t SCB_SHCSR_MEMFAULTENA_Msk = 1u << SCB_SHCSR_MEMFAULTENA_Pos;
inline constexpr std::uint32_t SCB_SHCSR_BUSFAULTENA_Msk = 1u << 17;
inline constexpr std::uint32_t SCB_SHCSR_USGFAULTENA_Msk = 1u << 18;

inline constexpr std::uint32_t SCB_CCSIDR_NUMSETS_Pos = 13;
inline constexpr std::uint32_t SCB_CCSIDR_NUMSETS_Msk = 0x7FFFu << SCB_CCSIDR_NUMSETS_Pos;
inline constexpr std::uint32_t SCB_CCSIDR_ASSOCIATIVITY_Pos = 3;
inline constexpr std::uint32_t SCB_CCSIDR_ASSOCIATIVITY_Msk = 0x3FFu << SCB_CCSIDR_ASSOCIATIVITY_Pos;

// Set/way operand of DCISW, DCCSW and DCCISW for the 32-byte lines of the level-1 data cache.
inline constexpr std::uint32_t SCB_DCISW_SET_Pos = 5;
inline constexpr std::uint32_t SCB_DCISW_SET_Msk = 0x1FFu << SCB_DCISW_SET_Pos;
inline constexpr std::uint32_t SCB_DCISW_WAY_Pos = 30;
inline constexpr std::uint32_t SCB_DCISW_WAY_Msk = 3u << SCB_DCISW_WAY_Pos;
inline constexpr std::uint32_t SCB_DCCISW_SET_Pos = SCB_DCISW_SET_Pos;
inline constexpr std::uint32_t SCB_DCCISW_SET_Msk = SCB_DCISW_SET_Msk;
inline constexpr std::uint32_t SCB_DCCISW_WAY_Pos = SCB_DCISW_WAY_Pos;
inline constexpr std::uint32_t SCB_DCCISW_WAY_Msk = SCB_DCISW_WAY_Msk;

inline constexpr std::uint32_t SCB_CPACR_CP10_CP11_FULL = 0xFu << 20;

// SysTick
inline constexpr std::uint32_t SysTick_CTRL_ENABLE_Msk = 1u << 0;
inline constexpr std::uint32_t SysTick_CTRL_TICKINT_Msk = 1u << 1;
inline constexpr std::uint32_t SysTick_CTRL_CLKSOURCE_Msk = 1u << 2;
inline constexpr std::uint32_t SysTick_CTRL_COUNTFLAG_Msk = 1u << 16;
inline constexpr std::uint32_t SysTick_LOAD_RELOAD_Msk = 0xFFFFFFu;
inline constexpr std::uint32_t SysTick_VAL_CURRENT_Msk = 0xFFFFFFu;

// MPU
inline constexpr std::uint32_t MPU_TYPE_DREGION_Pos = 8;
inline constexpr std::uint32_t MPU_TYPE_DREGION_Msk = 0xFFu << MPU_TYPE_DREGION_Pos;
inline constexpr std::uint32_t MPU_CTRL_ENABLE_Msk = 1u << 0;
inline constexpr std::uint32_t MPU_CTRL_HFNMIENA_Msk = 1u << 1;
inline constexpr std::uint32_t MPU_CTRL_PRIVDEFENA_Msk = 1u << 2;
inline constexpr std::uint32_t MPU_RBAR_REGION_Pos = 0;
inline constexpr std::uint32_t MPU_RBAR_REGION_Msk = 0xFu;
inline constexpr std::uint32_t MPU_RBAR_VALID_Pos = 4;
inline constexpr std::uint32_t MPU_RBAR_VALID_Msk = 1u << MPU_RBAR_VALID_Pos;
inline constexpr std::uint32_t MPU_RBAR_ADDR_Pos = 5;
inline constexpr std::uint32_t MPU_RBAR_ADDR_Msk = 0xFFFFFFE0u;
inline constexpr std::uint32_t MPU_RASR_ENABLE_Pos = 0;
inline constexpr std::uint32_t MPU_RASR_ENABLE_Msk = 1u;
inline constexpr std::uint32_t MPU_RASR_SIZE_Pos = 1;
inline constexpr std::uint32_t MPU_RASR_SIZE_Msk = 0x1Fu << MPU_RASR_SIZE_Pos;
inline constexpr std::uint32_t MPU_RASR_SRD_Pos = 8;
inline constexpr std::uint32_t MPU_RASR_SRD_Msk = 0xFFu << MPU_RASR_SRD_Pos;
inline constexpr std::uint32_t MPU_RASR_B_Pos = 16;
inline constexpr std::uint32_t MPU_RASR_B_Msk = 1u << MPU_RASR_B_Pos;
inline constexpr std::uint32_t MPU_RASR_C_Pos = 17;
inline constexpr std::uint32_t MPU_RASR_C_Msk = 1u << MPU_RASR_C_Pos;
inline constexpr std::uint32_t MPU_RASR_S_Pos = 18;
inline constexpr std::uint32_t MPU_RASR_S_Msk = 1u << MPU_RASR_S_Pos;
inline constexpr std::uint32_t MPU_RASR_TEX_Pos = 19;
inline constexpr std::uint32_t MPU_RASR_TEX_Msk = 7u << MPU_RASR_TEX_Pos;
inline constexpr std::uint32_t MPU_RASR_AP_Pos = 24;
inline constexpr std::uint32_t MPU_RASR_AP_Msk = 7u << MPU_RASR_AP_Pos;
inline constexpr std::uint32_t MPU_RASR_XN_Pos = 28;
inline constexpr std::uint32_t MPU_RASR_XN_Msk = 1u << MPU_RASR_XN_Pos;

// FPU
inline constexpr std::uint32_t FPU_FPCCR_LSPACT_Msk = 1u << 0;
inline constexpr std::uint32_t FPU_FPCCR_LSPEN_Msk = 1u << 30;
inline constexpr std::uint32_t FPU_FPCCR_ASPEN_Msk = 1u << 31;

// The register maps above must match the architecture's addresses exactly.
#include <cstddef>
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
