// Register fields of the Cortex-M7 core's blocks (system control block, SysTick, NVIC, MPU, FPU):
// base addresses, masks and shifts, constants only, so that code which decodes register values
// shares them without the register types.
#pragma once

#include <cstdint>

// Every block address is an offset into the system control space, for example SCB at 0xE000ED00,
// MPU at 0xE000ED90 and FPU at 0xE000EF30, whose first word is reserved so FPCCR lands at
// 0xE000EF34.
inline constexpr std::uint32_t SCS_BASE = 0xE000E000u;
inline constexpr std::uint32_t SysTick_BASE = SCS_BASE + 0x010u;
inline constexpr std::uint32_t NVIC_BASE = SCS_BASE + 0x100u;
inline constexpr std::uint32_t SCB_BASE = SCS_BASE + 0xD00u;
inline constexpr std::uint32_t MPU_BASE = SCS_BASE + 0xD90u;
inline constexpr std::uint32_t FPU_BASE = SCS_BASE + 0xF30u;

// SCB
inline constexpr std::uint32_t SCB_ICSR_VECTACTIVE_Msk = 0x1FFu;
// VECTPENDING is a 9-bit exception number in bits 20..12, read as (ICSR & Msk) >> Pos.
inline constexpr std::uint32_t SCB_ICSR_VECTPENDING_Pos = 12;
inline constexpr std::uint32_t SCB_ICSR_VECTPENDING_Msk = 0x1FFu << SCB_ICSR_VECTPENDING_Pos;
inline constexpr std::uint32_t SCB_ICSR_ISRPENDING_Msk = 1u << 22;
inline constexpr std::uint32_t SCB_ICSR_PENDSTCLR_Msk = 1u << 25;
inline constexpr std::uint32_t SCB_ICSR_PENDSTSET_Msk = 1u << 26;
inline constexpr std::uint32_t SCB_ICSR_PENDSVCLR_Msk = 1u << 27;
inline constexpr std::uint32_t SCB_ICSR_PENDSVSET_Msk = 1u << 28;
inline constexpr std::uint32_t SCB_ICSR_NMIPENDSET_Msk = 1u << 31;

// Clears the low seven bits, so the vector table base is a multiple of 128; 0x60002000 passes
// through unchanged.
inline constexpr std::uint32_t SCB_VTOR_TBLOFF_Msk = 0xFFFFFF80u;

// Every AIRCR write must carry 0x05FA in bits 31..16 or the core ignores it; reads return 0xFA05
// there, so a read-modify-write must replace the key field. A reset request writes (0x05FA << 16)
// | SYSRESETREQ = 0x05FA0004.
inline constexpr std::uint32_t SCB_AIRCR_VECTKEY_Pos = 16;
inline constexpr std::uint32_t SCB_AIRCR_VECTKEY_Msk = 0xFFFFu << SCB_AIRCR_VECTKEY_Pos;
inline constexpr std::uint32_t SCB_AIRCR_VECTKEY_VALUE = 0x05FAu;  // written with every write
inline constexpr std::uint32_t SCB_AIRCR_VECTKEYSTAT_VALUE = 0xFA05u;  // read back
inline constexpr std::uint32_t SCB_AIRCR_PRIGROUP_Pos = 8;
// PRIGROUP is 3 bits at 10..8, selecting the split between group priority and subpriority.
inline constexpr std::uint32_t SCB_AIRCR_PRIGROUP_Msk = 7u << SCB_AIRCR_PRIGROUP_Pos;
inline constexpr std::uint32_t SCB_AIRCR_SYSRESETREQ_Msk = 1u << 2;

inline constexpr std::uint32_t SCB_SCR_SLEEPONEXIT_Msk = 1u << 1;
inline constexpr std::uint32_t SCB_SCR_SLEEPDEEP_Msk = 1u << 2;
inline constexpr std::uint32_t SCB_SCR_SEVONPEND_Msk = 1u << 4;

inline constexpr std::uint32_t SCB_CCR_NONBASETHRDENA_Msk = 1u << 0;
inline constexpr std::uint32_t SCB_CCR_USERSETMPEND_Msk = 1u << 1;
inline constexpr std::uint32_t SCB_CCR_UNALIGN_TRP_Msk = 1u << 3;
inline constexpr std::uint32_t SCB_CCR_DIV_0_TRP_Msk = 1u << 4;
inline constexpr std::uint32_t SCB_CCR_BFHFNMIGN_Msk = 1u << 8;
inline constexpr std::uint32_t SCB_CCR_STKALIGN_Msk = 1u << 9;
// DC (bit 16) and IC (bit 17) are the cache enables that SCB_EnableDCache and SCB_EnableICache set
// in CCR.
inline constexpr std::uint32_t SCB_CCR_DC_Pos = 16;
inline constexpr std::uint32_t SCB_CCR_DC_Msk = 1u << SCB_CCR_DC_Pos;
inline constexpr std::uint32_t SCB_CCR_IC_Pos = 17;
inline constexpr std::uint32_t SCB_CCR_IC_Msk = 1u << SCB_CCR_IC_Pos;
inline constexpr std::uint32_t SCB_CCR_BP_Msk = 1u << 18;

inline constexpr std::uint32_t SCB_SHCSR_MEMFAULTACT_Msk = 1u << 0;
inline constexpr std::uint32_t SCB_SHCSR_BUSFAULTACT_Msk = 1u << 1;
inline constexpr std::uint32_t SCB_SHCSR_USGFAULTACT_Msk = 1u << 3;
inline constexpr std::uint32_t SCB_SHCSR_SVCALLACT_Msk = 1u << 7;
inline constexpr std::uint32_t SCB_SHCSR_MONITORACT_Msk = 1u << 8;
inline constexpr std::uint32_t SCB_SHCSR_PENDSVACT_Msk = 1u << 10;
inline constexpr std::uint32_t SCB_SHCSR_SYSTICKACT_Msk = 1u << 11;
inline constexpr std::uint32_t SCB_SHCSR_USGFAULTPENDED_Msk = 1u << 12;
inline constexpr std::uint32_t SCB_SHCSR_MEMFAULTPENDED_Msk = 1u << 13;
inline constexpr std::uint32_t SCB_SHCSR_BUSFAULTPENDED_Msk = 1u << 14;
inline constexpr std::uint32_t SCB_SHCSR_SVCALLPENDED_Msk = 1u << 15;
// MEMFAULTENA is set and cleared by ARM_MPU_Enable and ARM_MPU_Disable along with the MPU itself.
inline constexpr std::uint32_t SCB_SHCSR_MEMFAULTENA_Pos = 16;
inline constexpr std::uint32_t SCB_SHCSR_MEMFAULTENA_Msk = 1u << SCB_SHCSR_MEMFAULTENA_Pos;
inline constexpr std::uint32_t SCB_SHCSR_BUSFAULTENA_Msk = 1u << 17;
inline constexpr std::uint32_t SCB_SHCSR_USGFAULTENA_Msk = 1u << 18;

// CCSIDR holds the number of sets minus one in bits 27..13 and the ways minus one in bits 12..3; a
// value with 127 and 3 in those fields gives 128 sets of 4 ways, 512 set/way writes in
// SCB_DataCacheWalk.
inline constexpr std::uint32_t SCB_CCSIDR_NUMSETS_Pos = 13;
inline constexpr std::uint32_t SCB_CCSIDR_NUMSETS_Msk = 0x7FFFu << SCB_CCSIDR_NUMSETS_Pos;
inline constexpr std::uint32_t SCB_CCSIDR_ASSOCIATIVITY_Pos = 3;
inline constexpr std::uint32_t SCB_CCSIDR_ASSOCIATIVITY_Msk = 0x3FFu << SCB_CCSIDR_ASSOCIATIVITY_Pos;

inline constexpr std::uint32_t SCB_CSSELR_IND_Msk = 1u << 0;
inline constexpr std::uint32_t SCB_CSSELR_LEVEL_Msk = 7u << 1;

// Set/way operand of DCISW, DCCSW and DCCISW for the 32-byte lines of the level-1 data cache.
inline constexpr std::uint32_t SCB_DCISW_SET_Pos = 5;
// The set starts at bit 5 because each line is 2^5 = 32 bytes; the 9-bit set field allows up to
// 512 sets and the way field in bits 31..30 up to 4 ways. Set 127, way 3 gives 0xFE0 | 0xC0000000
// = 0xC0000FE0.
inline constexpr std::uint32_t SCB_DCISW_SET_Msk = 0x1FFu << SCB_DCISW_SET_Pos;
inline constexpr std::uint32_t SCB_DCISW_WAY_Pos = 30;
inline constexpr std::uint32_t SCB_DCISW_WAY_Msk = 3u << SCB_DCISW_WAY_Pos;
// DCCISW takes the same operand layout as DCISW, so SCB_SetWayOperand serves both walks.
inline constexpr std::uint32_t SCB_DCCISW_SET_Pos = SCB_DCISW_SET_Pos;
inline constexpr std::uint32_t SCB_DCCISW_SET_Msk = SCB_DCISW_SET_Msk;
inline constexpr std::uint32_t SCB_DCCISW_WAY_Pos = SCB_DCISW_WAY_Pos;
inline constexpr std::uint32_t SCB_DCCISW_WAY_Msk = SCB_DCISW_WAY_Msk;

// CP10 and CP11 each take a 2-bit access field; full access sets both to 3, giving 0x00F00000.
inline constexpr std::uint32_t SCB_CPACR_CP10_Msk = 3u << 20;
inline constexpr std::uint32_t SCB_CPACR_CP11_Msk = 3u << 22;
inline constexpr std::uint32_t SCB_CPACR_CP10_CP11_FULL = SCB_CPACR_CP10_Msk | SCB_CPACR_CP11_Msk;

inline constexpr std::uint32_t SCB_STIR_INTID_Msk = 0x1FFu;

// SysTick
inline constexpr std::uint32_t SysTick_CTRL_ENABLE_Msk = 1u << 0;
inline constexpr std::uint32_t SysTick_CTRL_TICKINT_Msk = 1u << 1;
inline constexpr std::uint32_t SysTick_CTRL_CLKSOURCE_Msk = 1u << 2;
inline constexpr std::uint32_t SysTick_CTRL_COUNTFLAG_Msk = 1u << 16;
// LOAD and VAL are 24-bit, so one SysTick period is at most 0x1000000 cycles (LOAD of 0xFFFFFF
// plus one).
inline constexpr std::uint32_t SysTick_LOAD_RELOAD_Msk = 0xFFFFFFu;
inline constexpr std::uint32_t SysTick_VAL_CURRENT_Msk = 0xFFFFFFu;
inline constexpr std::uint32_t SysTick_CALIB_SKEW_Msk = 1u << 30;
inline constexpr std::uint32_t SysTick_CALIB_NOREF_Msk = 1u << 31;

// MPU
inline constexpr std::uint32_t MPU_TYPE_DREGION_Pos = 8;
// Number of MPU regions the core implements, read as (TYPE & Msk) >> 8.
inline constexpr std::uint32_t MPU_TYPE_DREGION_Msk = 0xFFu << MPU_TYPE_DREGION_Pos;
inline constexpr std::uint32_t MPU_CTRL_ENABLE_Msk = 1u << 0;
inline constexpr std::uint32_t MPU_CTRL_HFNMIENA_Msk = 1u << 1;
inline constexpr std::uint32_t MPU_CTRL_PRIVDEFENA_Msk = 1u << 2;
inline constexpr std::uint32_t MPU_RNR_REGION_Msk = 0xFFu;
inline constexpr std::uint32_t MPU_RBAR_REGION_Pos = 0;
// With VALID set, an RBAR write also selects region 0..15 from these four bits, as ARM_MPU_RBAR
// does.
inline constexpr std::uint32_t MPU_RBAR_REGION_Msk = 0xFu;
inline constexpr std::uint32_t MPU_RBAR_VALID_Pos = 4;
inline constexpr std::uint32_t MPU_RBAR_VALID_Msk = 1u << MPU_RBAR_VALID_Pos;
inline constexpr std::uint32_t MPU_RBAR_ADDR_Pos = 5;
// Bits 4..0 are not address bits, so ARM_MPU_RBAR's mask rounds a base such as 0x20000010 down to
// 0x20000000.
inline constexpr std::uint32_t MPU_RBAR_ADDR_Msk = 0xFFFFFFE0u;
inline constexpr std::uint32_t MPU_RASR_ENABLE_Pos = 0;
inline constexpr std::uint32_t MPU_RASR_ENABLE_Msk = 1u;
// SIZE is 5 bits at 5..1; the region spans 2^(SIZE + 1) bytes, so 0x13 gives 1 MiB.
inline constexpr std::uint32_t MPU_RASR_SIZE_Pos = 1;
inline constexpr std::uint32_t MPU_RASR_SIZE_Msk = 0x1Fu << MPU_RASR_SIZE_Pos;
// One disable bit per eighth of the region, bit 8 for the lowest eighth.
inline constexpr std::uint32_t MPU_RASR_SRD_Pos = 8;
inline constexpr std::uint32_t MPU_RASR_SRD_Msk = 0xFFu << MPU_RASR_SRD_Pos;
// B, C, S and TEX are 1-bit and 3-bit fields that ARM_MPU_RASR shifts and masks in, so an argument
// wider than its field loses its upper bits.
inline constexpr std::uint32_t MPU_RASR_B_Pos = 16;
inline constexpr std::uint32_t MPU_RASR_B_Msk = 1u << MPU_RASR_B_Pos;
inline constexpr std::uint32_t MPU_RASR_C_Pos = 17;
inline constexpr std::uint32_t MPU_RASR_C_Msk = 1u << MPU_RASR_C_Pos;
inline constexpr std::uint32_t MPU_RASR_S_Pos = 18;
inline constexpr std::uint32_t MPU_RASR_S_Msk = 1u << MPU_RASR_S_Pos;
inline constexpr std::uint32_t MPU_RASR_TEX_Pos = 19;
inline constexpr std::uint32_t MPU_RASR_TEX_Msk = 7u << MPU_RASR_TEX_Pos;
// AP is 3 bits at 26..24, taking the ARM_MPU_AP_* codes 0..6.
inline constexpr std::uint32_t MPU_RASR_AP_Pos = 24;
inline constexpr std::uint32_t MPU_RASR_AP_Msk = 7u << MPU_RASR_AP_Pos;
inline constexpr std::uint32_t MPU_RASR_XN_Pos = 28;
inline constexpr std::uint32_t MPU_RASR_XN_Msk = 1u << MPU_RASR_XN_Pos;

// FPU
inline constexpr std::uint32_t FPU_FPCCR_LSPACT_Msk = 1u << 0;
inline constexpr std::uint32_t FPU_FPCCR_USER_Msk = 1u << 1;
inline constexpr std::uint32_t FPU_FPCCR_THREAD_Msk = 1u << 3;
inline constexpr std::uint32_t FPU_FPCCR_HFRDY_Msk = 1u << 4;
inline constexpr std::uint32_t FPU_FPCCR_MMRDY_Msk = 1u << 5;
inline constexpr std::uint32_t FPU_FPCCR_BFRDY_Msk = 1u << 6;
inline constexpr std::uint32_t FPU_FPCCR_MONRDY_Msk = 1u << 8;
// ASPEN (bit 31) and LSPEN (bit 30) control automatic and lazy saving of floating-point state on
// exception entry.
inline constexpr std::uint32_t FPU_FPCCR_LSPEN_Msk = 1u << 30;
inline constexpr std::uint32_t FPU_FPCCR_ASPEN_Msk = 1u << 31;
// FPCAR holds an 8-byte-aligned address, so its low three bits are masked off.
inline constexpr std::uint32_t FPU_FPCAR_ADDRESS_Msk = 0xFFFFFFF8u;
// RMODE is the 2-bit default rounding mode in bits 23..22.
inline constexpr std::uint32_t FPU_FPDSCR_RMODE_Msk = 3u << 22;
inline constexpr std::uint32_t FPU_FPDSCR_FZ_Msk = 1u << 24;
inline constexpr std::uint32_t FPU_FPDSCR_DN_Msk = 1u << 25;
inline constexpr std::uint32_t FPU_FPDSCR_AHP_Msk = 1u << 26;
