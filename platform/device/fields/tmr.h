// Quad timers TMR1..TMR4: base addresses and register fields (masks, shifts, field functions),
// constants only, so that code which decodes register values shares them without the register
// types.
#pragma once

#include <cstdint>

// The four blocks are 0x4000 apart, so TMRn_BASE = TMR1_BASE + (n - 1) x 0x4000; for n = 3 that is
// 0x401DC000 + 0x8000 = 0x401E4000.
inline constexpr std::uint32_t TMR1_BASE = 0x401DC000u;
inline constexpr std::uint32_t TMR2_BASE = 0x401E0000u;
inline constexpr std::uint32_t TMR3_BASE = 0x401E4000u;
inline constexpr std::uint32_t TMR4_BASE = 0x401E8000u;

// CTRL
inline constexpr std::uint16_t TMR_CTRL_OUTMODE_SHIFT = 0u;
// Registers in these blocks are handled as 16-bit values, so the masks, shifts and field results
// here are uint16_t, while the base addresses above stay 32-bit.
inline constexpr std::uint16_t TMR_CTRL_OUTMODE_MASK = 0x7u;
// x is promoted to int before the shift, and the & result is int as well; the static_cast narrows
// it back to uint16_t for the return. With a 32-bit int the widest case here, 0xFFFF << 15 =
// 0x7FFF8000, still fits, so the shift cannot overflow. Bits beyond the field drop:
// TMR_CTRL_OUTMODE(9) = 9 & 0x7 = 1.
constexpr std::uint16_t TMR_CTRL_OUTMODE(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_CTRL_OUTMODE_SHIFT) & TMR_CTRL_OUTMODE_MASK); }
inline constexpr std::uint16_t TMR_CTRL_COINIT_SHIFT = 3u;
inline constexpr std::uint16_t TMR_CTRL_COINIT_MASK = 0x8u;
// As with every field in this file, reading a value back is (reg & MASK) >> SHIFT, and the result
// fits uint16_t.
constexpr std::uint16_t TMR_CTRL_COINIT(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_CTRL_COINIT_SHIFT) & TMR_CTRL_COINIT_MASK); }
inline constexpr std::uint16_t TMR_CTRL_DIR_SHIFT = 4u;
inline constexpr std::uint16_t TMR_CTRL_DIR_MASK = 0x10u;
constexpr std::uint16_t TMR_CTRL_DIR(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_CTRL_DIR_SHIFT) & TMR_CTRL_DIR_MASK); }
inline constexpr std::uint16_t TMR_CTRL_LENGTH_SHIFT = 5u;
inline constexpr std::uint16_t TMR_CTRL_LENGTH_MASK = 0x20u;
// DIR, LENGTH and ONCE are single bits 4, 5 and 6. An argument of 1 sets the bit and any even
// argument clears it, since only bit 0 of x survives the mask: TMR_CTRL_DIR(2) = 0x20 & 0x10 = 0.
constexpr std::uint16_t TMR_CTRL_LENGTH(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_CTRL_LENGTH_SHIFT) & TMR_CTRL_LENGTH_MASK); }
inline constexpr std::uint16_t TMR_CTRL_ONCE_SHIFT = 6u;
inline constexpr std::uint16_t TMR_CTRL_ONCE_MASK = 0x40u;
constexpr std::uint16_t TMR_CTRL_ONCE(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_CTRL_ONCE_SHIFT) & TMR_CTRL_ONCE_MASK); }
inline constexpr std::uint16_t TMR_CTRL_SCS_SHIFT = 7u;
inline constexpr std::uint16_t TMR_CTRL_SCS_MASK = 0x180u;
// SCS is 2 bits at 7-8, so 0..3.
constexpr std::uint16_t TMR_CTRL_SCS(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_CTRL_SCS_SHIFT) & TMR_CTRL_SCS_MASK); }
inline constexpr std::uint16_t TMR_CTRL_PCS_SHIFT = 9u;
inline constexpr std::uint16_t TMR_CTRL_PCS_MASK = 0x1E00u;
// PCS is 4 bits at 9-12: TMR_CTRL_PCS(8) = 8 << 9 = 0x1000.
constexpr std::uint16_t TMR_CTRL_PCS(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_CTRL_PCS_SHIFT) & TMR_CTRL_PCS_MASK); }
inline constexpr std::uint16_t TMR_CTRL_CM_SHIFT = 13u;
inline constexpr std::uint16_t TMR_CTRL_CM_MASK = 0xE000u;
// CM takes bits 13-15, and with it the CTRL fields cover all 16 bits without a gap. A full value
// is the OR of the field functions: CM(1) | PCS(8) | LENGTH(1) = 0x2000 | 0x1000 | 0x20 = 0x3020.
constexpr std::uint16_t TMR_CTRL_CM(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_CTRL_CM_SHIFT) & TMR_CTRL_CM_MASK); }

// SCTRL
inline constexpr std::uint16_t TMR_SCTRL_OEN_SHIFT = 0u;
inline constexpr std::uint16_t TMR_SCTRL_OEN_MASK = 0x1u;
// SCTRL fields also cover all 16 bits, from OEN at bit 0 to TCF at bit 15.
constexpr std::uint16_t TMR_SCTRL_OEN(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_SCTRL_OEN_SHIFT) & TMR_SCTRL_OEN_MASK); }
inline constexpr std::uint16_t TMR_SCTRL_OPS_SHIFT = 1u;
inline constexpr std::uint16_t TMR_SCTRL_OPS_MASK = 0x2u;
constexpr std::uint16_t TMR_SCTRL_OPS(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_SCTRL_OPS_SHIFT) & TMR_SCTRL_OPS_MASK); }
inline constexpr std::uint16_t TMR_SCTRL_FORCE_SHIFT = 2u;
inline constexpr std::uint16_t TMR_SCTRL_FORCE_MASK = 0x4u;
constexpr std::uint16_t TMR_SCTRL_FORCE(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_SCTRL_FORCE_SHIFT) & TMR_SCTRL_FORCE_MASK); }
inline constexpr std::uint16_t TMR_SCTRL_VAL_SHIFT = 3u;
inline constexpr std::uint16_t TMR_SCTRL_VAL_MASK = 0x8u;
constexpr std::uint16_t TMR_SCTRL_VAL(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_SCTRL_VAL_SHIFT) & TMR_SCTRL_VAL_MASK); }
inline constexpr std::uint16_t TMR_SCTRL_EEOF_SHIFT = 4u;
inline constexpr std::uint16_t TMR_SCTRL_EEOF_MASK = 0x10u;
constexpr std::uint16_t TMR_SCTRL_EEOF(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_SCTRL_EEOF_SHIFT) & TMR_SCTRL_EEOF_MASK); }
inline constexpr std::uint16_t TMR_SCTRL_MSTR_SHIFT = 5u;
inline constexpr std::uint16_t TMR_SCTRL_MSTR_MASK = 0x20u;
constexpr std::uint16_t TMR_SCTRL_MSTR(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_SCTRL_MSTR_SHIFT) & TMR_SCTRL_MSTR_MASK); }
inline constexpr std::uint16_t TMR_SCTRL_CAPTURE_MODE_SHIFT = 6u;
inline constexpr std::uint16_t TMR_SCTRL_CAPTURE_MODE_MASK = 0xC0u;
// CAPTURE_MODE is 2 bits at 6-7; every other SCTRL field is a single bit.
constexpr std::uint16_t TMR_SCTRL_CAPTURE_MODE(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_SCTRL_CAPTURE_MODE_SHIFT) & TMR_SCTRL_CAPTURE_MODE_MASK); }
inline constexpr std::uint16_t TMR_SCTRL_INPUT_SHIFT = 8u;
inline constexpr std::uint16_t TMR_SCTRL_INPUT_MASK = 0x100u;
constexpr std::uint16_t TMR_SCTRL_INPUT(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_SCTRL_INPUT_SHIFT) & TMR_SCTRL_INPUT_MASK); }
inline constexpr std::uint16_t TMR_SCTRL_IPS_SHIFT = 9u;
inline constexpr std::uint16_t TMR_SCTRL_IPS_MASK = 0x200u;
constexpr std::uint16_t TMR_SCTRL_IPS(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_SCTRL_IPS_SHIFT) & TMR_SCTRL_IPS_MASK); }
inline constexpr std::uint16_t TMR_SCTRL_IEFIE_SHIFT = 10u;
inline constexpr std::uint16_t TMR_SCTRL_IEFIE_MASK = 0x400u;
// Each enable sits one bit below its flag: IEFIE/IEF at 10/11, TOFIE/TOF at 12/13 and TCFIE/TCF at
// 14/15. Shifting a flag mask right by one gives its enable mask, for example 0x800 >> 1 = 0x400.
constexpr std::uint16_t TMR_SCTRL_IEFIE(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_SCTRL_IEFIE_SHIFT) & TMR_SCTRL_IEFIE_MASK); }
inline constexpr std::uint16_t TMR_SCTRL_IEF_SHIFT = 11u;
inline constexpr std::uint16_t TMR_SCTRL_IEF_MASK = 0x800u;
constexpr std::uint16_t TMR_SCTRL_IEF(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_SCTRL_IEF_SHIFT) & TMR_SCTRL_IEF_MASK); }
inline constexpr std::uint16_t TMR_SCTRL_TOFIE_SHIFT = 12u;
inline constexpr std::uint16_t TMR_SCTRL_TOFIE_MASK = 0x1000u;
constexpr std::uint16_t TMR_SCTRL_TOFIE(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_SCTRL_TOFIE_SHIFT) & TMR_SCTRL_TOFIE_MASK); }
inline constexpr std::uint16_t TMR_SCTRL_TOF_SHIFT = 13u;
inline constexpr std::uint16_t TMR_SCTRL_TOF_MASK = 0x2000u;
constexpr std::uint16_t TMR_SCTRL_TOF(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_SCTRL_TOF_SHIFT) & TMR_SCTRL_TOF_MASK); }
inline constexpr std::uint16_t TMR_SCTRL_TCFIE_SHIFT = 14u;
inline constexpr std::uint16_t TMR_SCTRL_TCFIE_MASK = 0x4000u;
constexpr std::uint16_t TMR_SCTRL_TCFIE(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_SCTRL_TCFIE_SHIFT) & TMR_SCTRL_TCFIE_MASK); }
inline constexpr std::uint16_t TMR_SCTRL_TCF_SHIFT = 15u;
inline constexpr std::uint16_t TMR_SCTRL_TCF_MASK = 0x8000u;
// TCF is the top bit: TMR_SCTRL_TCF(1) = 1 << 15 = 0x8000, which still fits uint16_t, while TCF(2)
// = 0x10000 & 0x8000 = 0.
constexpr std::uint16_t TMR_SCTRL_TCF(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_SCTRL_TCF_SHIFT) & TMR_SCTRL_TCF_MASK); }

// CSCTRL
inline constexpr std::uint16_t TMR_CSCTRL_CL1_SHIFT = 0u;
inline constexpr std::uint16_t TMR_CSCTRL_CL1_MASK = 0x3u;
// CL1 and CL2 are 2-bit fields at 0-1 and 2-3; TMR_CSCTRL_CL2(3) = 0xC.
constexpr std::uint16_t TMR_CSCTRL_CL1(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_CSCTRL_CL1_SHIFT) & TMR_CSCTRL_CL1_MASK); }
inline constexpr std::uint16_t TMR_CSCTRL_CL2_SHIFT = 2u;
inline constexpr std::uint16_t TMR_CSCTRL_CL2_MASK = 0xCu;
constexpr std::uint16_t TMR_CSCTRL_CL2(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_CSCTRL_CL2_SHIFT) & TMR_CSCTRL_CL2_MASK); }
inline constexpr std::uint16_t TMR_CSCTRL_TCF1_SHIFT = 4u;
inline constexpr std::uint16_t TMR_CSCTRL_TCF1_MASK = 0x10u;
constexpr std::uint16_t TMR_CSCTRL_TCF1(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_CSCTRL_TCF1_SHIFT) & TMR_CSCTRL_TCF1_MASK); }
inline constexpr std::uint16_t TMR_CSCTRL_TCF2_SHIFT = 5u;
inline constexpr std::uint16_t TMR_CSCTRL_TCF2_MASK = 0x20u;
constexpr std::uint16_t TMR_CSCTRL_TCF2(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_CSCTRL_TCF2_SHIFT) & TMR_CSCTRL_TCF2_MASK); }
inline constexpr std::uint16_t TMR_CSCTRL_TCF1EN_SHIFT = 6u;
inline constexpr std::uint16_t TMR_CSCTRL_TCF1EN_MASK = 0x40u;
// Unlike SCTRL, here each enable sits two bits above its flag: TCF1 at 4 with TCF1EN at 6, and
// TCF2 at 5 with TCF2EN at 7. Shifting a flag mask left by two gives its enable mask (0x10 << 2 =
// 0x40).
constexpr std::uint16_t TMR_CSCTRL_TCF1EN(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_CSCTRL_TCF1EN_SHIFT) & TMR_CSCTRL_TCF1EN_MASK); }
inline constexpr std::uint16_t TMR_CSCTRL_TCF2EN_SHIFT = 7u;
inline constexpr std::uint16_t TMR_CSCTRL_TCF2EN_MASK = 0x80u;
constexpr std::uint16_t TMR_CSCTRL_TCF2EN(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_CSCTRL_TCF2EN_SHIFT) & TMR_CSCTRL_TCF2EN_MASK); }
inline constexpr std::uint16_t TMR_CSCTRL_UP_SHIFT = 9u;
inline constexpr std::uint16_t TMR_CSCTRL_UP_MASK = 0x200u;
// UP is at bit 9 while TCF2EN ends at bit 7, so no field function in this group sets bit 8.
constexpr std::uint16_t TMR_CSCTRL_UP(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_CSCTRL_UP_SHIFT) & TMR_CSCTRL_UP_MASK); }
inline constexpr std::uint16_t TMR_CSCTRL_TCI_SHIFT = 10u;
inline constexpr std::uint16_t TMR_CSCTRL_TCI_MASK = 0x400u;
constexpr std::uint16_t TMR_CSCTRL_TCI(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_CSCTRL_TCI_SHIFT) & TMR_CSCTRL_TCI_MASK); }
inline constexpr std::uint16_t TMR_CSCTRL_ROC_SHIFT = 11u;
inline constexpr std::uint16_t TMR_CSCTRL_ROC_MASK = 0x800u;
constexpr std::uint16_t TMR_CSCTRL_ROC(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_CSCTRL_ROC_SHIFT) & TMR_CSCTRL_ROC_MASK); }
inline constexpr std::uint16_t TMR_CSCTRL_ALT_LOAD_SHIFT = 12u;
inline constexpr std::uint16_t TMR_CSCTRL_ALT_LOAD_MASK = 0x1000u;
constexpr std::uint16_t TMR_CSCTRL_ALT_LOAD(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_CSCTRL_ALT_LOAD_SHIFT) & TMR_CSCTRL_ALT_LOAD_MASK); }
inline constexpr std::uint16_t TMR_CSCTRL_FAULT_SHIFT = 13u;
inline constexpr std::uint16_t TMR_CSCTRL_FAULT_MASK = 0x2000u;
constexpr std::uint16_t TMR_CSCTRL_FAULT(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_CSCTRL_FAULT_SHIFT) & TMR_CSCTRL_FAULT_MASK); }
inline constexpr std::uint16_t TMR_CSCTRL_DBG_EN_SHIFT = 14u;
inline constexpr std::uint16_t TMR_CSCTRL_DBG_EN_MASK = 0xC000u;
// DBG_EN is 2 bits at 14-15: TMR_CSCTRL_DBG_EN(3) = 0xC000.
constexpr std::uint16_t TMR_CSCTRL_DBG_EN(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_CSCTRL_DBG_EN_SHIFT) & TMR_CSCTRL_DBG_EN_MASK); }

// FILT
inline constexpr std::uint16_t TMR_FILT_FILT_PER_SHIFT = 0u;
inline constexpr std::uint16_t TMR_FILT_FILT_PER_MASK = 0xFFu;
// FILT_PER fills the low byte, 0..255.
constexpr std::uint16_t TMR_FILT_FILT_PER(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_FILT_FILT_PER_SHIFT) & TMR_FILT_FILT_PER_MASK); }
inline constexpr std::uint16_t TMR_FILT_FILT_CNT_SHIFT = 8u;
inline constexpr std::uint16_t TMR_FILT_FILT_CNT_MASK = 0x700u;
// FILT_CNT is 3 bits at 8-10, so 8 is out of range: 8 << 8 = 0x800, and 0x800 & 0x700 = 0.
constexpr std::uint16_t TMR_FILT_FILT_CNT(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_FILT_FILT_CNT_SHIFT) & TMR_FILT_FILT_CNT_MASK); }

// DMA
inline constexpr std::uint16_t TMR_DMA_IEFDE_SHIFT = 0u;
inline constexpr std::uint16_t TMR_DMA_IEFDE_MASK = 0x1u;
// The DMA fields are single bits 0-2; all three set give 0x7.
constexpr std::uint16_t TMR_DMA_IEFDE(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_DMA_IEFDE_SHIFT) & TMR_DMA_IEFDE_MASK); }
inline constexpr std::uint16_t TMR_DMA_CMPLD1DE_SHIFT = 1u;
inline constexpr std::uint16_t TMR_DMA_CMPLD1DE_MASK = 0x2u;
// Both compare-load bits together give TMR_DMA_CMPLD1DE(1) | TMR_DMA_CMPLD2DE(1) = 0x2 | 0x4 =
// 0x6.
constexpr std::uint16_t TMR_DMA_CMPLD1DE(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_DMA_CMPLD1DE_SHIFT) & TMR_DMA_CMPLD1DE_MASK); }
inline constexpr std::uint16_t TMR_DMA_CMPLD2DE_SHIFT = 2u;
inline constexpr std::uint16_t TMR_DMA_CMPLD2DE_MASK = 0x4u;
constexpr std::uint16_t TMR_DMA_CMPLD2DE(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_DMA_CMPLD2DE_SHIFT) & TMR_DMA_CMPLD2DE_MASK); }

// ENBL
inline constexpr std::uint16_t TMR_ENBL_ENBL_SHIFT = 0u;
inline constexpr std::uint16_t TMR_ENBL_ENBL_MASK = 0xFu;
// ENBL is 4 bits at 0-3: TMR_ENBL_ENBL(0xF) = 0xF, while TMR_ENBL_ENBL(0x13) keeps only 0x3.
constexpr std::uint16_t TMR_ENBL_ENBL(std::uint16_t x) { return static_cast<std::uint16_t>((x << TMR_ENBL_ENBL_SHIFT) & TMR_ENBL_ENBL_MASK); }
