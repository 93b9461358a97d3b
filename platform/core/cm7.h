// Core support of the Cortex-M7: cache enable and disable with their set/way maintenance,
// MPU enable and disable and region encodings, and the NVIC's per-interrupt operations.
// Everything goes through the core's registers and the intrinsics, so both builds run the
// same register sequences.
#pragma once

#include <cstdint>

#include "core/cm7_intrinsics.h"
#include "core/cm7_regs.h"

// The device numbers its exceptions and interrupts (device/irq.h); the core only passes them on.
enum IRQn_Type : std::int16_t;

// The RT1052's NVIC implements the top 4 bits of each priority byte.
inline constexpr unsigned __NVIC_PRIO_BITS = 4;

// ---- caches ---------------------------------------------------------------------------------

inline std::uint32_t SCB_CacheSets(std::uint32_t ccsidr) {
  return (ccsidr & SCB_CCSIDR_NUMSETS_Msk) >> SCB_CCSIDR_NUMSETS_Pos;
}

inline std::uint32_t SCB_CacheWays(std::uint32_t ccsidr) {
  return (ccsidr & SCB_CCSIDR_ASSOCIATIVITY_Msk) >> SCB_CCSIDR_ASSOCIATIVITY_Pos;
}

inline std::uint32_t SCB_SetWayOperand(std::uint32_t set, std::uint32_t way) {
  return ((set << SCB_DCCISW_SET_Pos) & SCB_DCCISW_SET_Msk) |
         ((way << SCB_DCCISW_WAY_Pos) & SCB_DCCISW_WAY_Msk);
}

// Walks every line of the level-1 data cache, highest set first and within a set the highest
// way first, writing the set/way operand to `operation` (DCISW or DCCISW). The geometry is
// read from CCSIDR, which CSSELR must already select.
inline void SCB_DataCacheWalk(reg32& operation) {
  const std::uint32_t ccsidr = SCB->CCSIDR;
  for (std::uint32_t sets = SCB_CacheSets(ccsidr) + 1; sets-- != 0;) {
    for (std::uint32_t ways = SCB_CacheWays(ccsidr) + 1; ways-- != 0;) {
      operation = SCB_SetWayOperand(sets, ways);
    }
  }
}

inline void SCB_EnableICache() {
  __DSB();
  __ISB();
  SCB->ICIALLU = 0u;
  __DSB();
  __ISB();
  SCB->CCR |= SCB_CCR_IC_Msk;
  __DSB();
  __ISB();
}

inline void SCB_DisableICache() {
  __DSB();
  __ISB();
  SCB->CCR &= ~SCB_CCR_IC_Msk;
  SCB->ICIALLU = 0u;
  __DSB();
  __ISB();
}

// Invalidates without cleaning, so it must only follow a clean or a reset.
inline void SCB_EnableDCache() {
  SCB->CSSELR = 0u;
  __DSB();
  SCB_DataCacheWalk(SCB->DCISW);
  __DSB();
  SCB->CCR |= SCB_CCR_DC_Msk;
  __DSB();
  __ISB();
}

// The cache is switched off before the clean, so no line is allocated again during the walk.
inline void SCB_DisableDCache() {
  SCB->CSSELR = 0u;
  __DSB();
  SCB->CCR &= ~SCB_CCR_DC_Msk;
  __DSB();
  SCB_DataCacheWalk(SCB->DCCISW);
  __DSB();
  __ISB();
}

// ---- MPU ------------------------------------------------------------------------------------

inline constexpr std::uint32_t ARM_MPU_AP_NONE = 0u;
inline constexpr std::uint32_t ARM_MPU_AP_PRIV = 1u;
inline constexpr std::uint32_t ARM_MPU_AP_URO = 2u;
inline constexpr std::uint32_t ARM_MPU_AP_FULL = 3u;
inline constexpr std::uint32_t ARM_MPU_AP_PRO = 5u;
inline constexpr std::uint32_t ARM_MPU_AP_RO = 6u;

// Region size codes: a region spans 2^(code + 1) bytes.
inline constexpr std::uint32_t ARM_MPU_REGION_SIZE_32B = 0x04u;
inline constexpr std::uint32_t ARM_MPU_REGION_SIZE_1KB = 0x09u;
inline constexpr std::uint32_t ARM_MPU_REGION_SIZE_4KB = 0x0Bu;
inline constexpr std::uint32_t ARM_MPU_REGION_SIZE_64KB = 0x0Fu;
inline constexpr std::uint32_t ARM_MPU_REGION_SIZE_128KB = 0x10u;
inline constexpr std::uint32_t ARM_MPU_REGION_SIZE_256KB = 0x11u;
inline constexpr std::uint32_t ARM_MPU_REGION_SIZE_512KB = 0x12u;
inline constexpr std::uint32_t ARM_MPU_REGION_SIZE_1MB = 0x13u;
inline constexpr std::uint32_t ARM_MPU_REGION_SIZE_16MB = 0x17u;
inline constexpr std::uint32_t ARM_MPU_REGION_SIZE_32MB = 0x18u;
inline constexpr std::uint32_t ARM_MPU_REGION_SIZE_64MB = 0x19u;
inline constexpr std::uint32_t ARM_MPU_REGION_SIZE_512MB = 0x1Cu;
inline constexpr std::uint32_t ARM_MPU_REGION_SIZE_1GB = 0x1Du;
inline constexpr std::uint32_t ARM_MPU_REGION_SIZE_4GB = 0x1Fu;

// RBAR value that also selects the region (VALID), so no separate RNR write is needed.
inline constexpr std::uint32_t ARM_MPU_RBAR(std::uint32_t region, std::uint32_t base) {
  return (base & MPU_RBAR_ADDR_Msk) | MPU_RBAR_VALID_Msk | (region & MPU_RBAR_REGION_Msk);
}

inline constexpr std::uint32_t ARM_MPU_RASR(std::uint32_t disableExec, std::uint32_t accessPermission,
                                            std::uint32_t typeExtField, std::uint32_t isShareable,
                                            std::uint32_t isCacheable, std::uint32_t isBufferable,
                                            std::uint32_t subRegionDisable, std::uint32_t size) {
  return ((disableExec << MPU_RASR_XN_Pos) & MPU_RASR_XN_Msk) |
         ((accessPermission << MPU_RASR_AP_Pos) & MPU_RASR_AP_Msk) |
         ((typeExtField << MPU_RASR_TEX_Pos) & MPU_RASR_TEX_Msk) |
         ((isShareable << MPU_RASR_S_Pos) & MPU_RASR_S_Msk) |
         ((isCacheable << MPU_RASR_C_Pos) & MPU_RASR_C_Msk) |
         ((isBufferable << MPU_RASR_B_Pos) & MPU_RASR_B_Msk) |
         ((subRegionDisable << MPU_RASR_SRD_Pos) & MPU_RASR_SRD_Msk) |
         ((size << MPU_RASR_SIZE_Pos) & MPU_RASR_SIZE_Msk) | MPU_RASR_ENABLE_Msk;
}

inline void ARM_MPU_Disable() {
  __DSB();
  __ISB();
  SCB->SHCSR &= ~SCB_SHCSR_MEMFAULTENA_Msk;
  MPU->CTRL &= ~MPU_CTRL_ENABLE_Msk;
}

inline void ARM_MPU_Enable(std::uint32_t control) {
  __DSB();
  __ISB();
  MPU->CTRL = control | MPU_CTRL_ENABLE_Msk;
  SCB->SHCSR |= SCB_SHCSR_MEMFAULTENA_Msk;
}

// ---- NVIC -----------------------------------------------------------------------------------

inline std::uint32_t NVIC_Word(IRQn_Type irq) { return static_cast<std::uint32_t>(irq) >> 5; }
inline std::uint32_t NVIC_Bit(IRQn_Type irq) { return 1u << (static_cast<std::uint32_t>(irq) & 0x1Fu); }

inline void NVIC_EnableIRQ(IRQn_Type irq) {
  if (irq >= 0) NVIC->ISER[NVIC_Word(irq)] = NVIC_Bit(irq);
}

inline std::uint32_t NVIC_GetPendingIRQ(IRQn_Type irq) {
  return irq >= 0 && (NVIC->ISPR[NVIC_Word(irq)] & NVIC_Bit(irq)) != 0 ? 1u : 0u;
}

inline void NVIC_SetPendingIRQ(IRQn_Type irq) {
  if (irq >= 0) NVIC->ISPR[NVIC_Word(irq)] = NVIC_Bit(irq);
}

// The SHPR byte that holds the priority of a system exception (MemManage, exception 4, is byte 0).
inline constexpr std::uint32_t SCB_ShprIndex(IRQn_Type irq) { return (static_cast<std::uint32_t>(irq) & 0xFu) - 4u; }

// Priorities are given in the implemented bits only (0 highest .. 15 lowest).
inline void NVIC_SetPriority(IRQn_Type irq, std::uint32_t priority) {
  const auto value = static_cast<std::uint8_t>((priority << (8u - __NVIC_PRIO_BITS)) & 0xFFu);
  if (irq >= 0) {
    NVIC->IP[static_cast<std::uint32_t>(irq)] = value;
  } else {
    SCB->SHPR[SCB_ShprIndex(irq)] = value;
  }
}
