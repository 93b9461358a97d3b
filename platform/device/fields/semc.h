// Smart external memory controller (SEMC): base addresses and register fields (masks, shifts, field
// functions), constants only, so that code which decodes register values shares them without the
// register types.
#pragma once

#include <cstdint>

// Physical address of the controller's memory-mapped register block, as a 32-bit value; the
// constants that follow describe bit fields inside its registers, not register offsets.
inline constexpr std::uint32_t SEMC_BASE = 0x402F0000u;

// The window of external memory that the controller's chip selects can map.
inline constexpr std::uint32_t SEMC_STARTADDRESS = 0x80000000u;
inline constexpr std::uint32_t SEMC_ENDADDRESS = 0xDFFFFFFFu;

// IP command key: the command executes only with it in IPCMD's upper half.
inline constexpr std::uint32_t SEMC_IPCMD_KEY_VALUE = 0xA55Au;

// MCR: bus timeout = 255 x 2^BTO cycles
inline constexpr std::uint32_t SEMC_MCR_SWRST_SHIFT = 0u;
// Every field in this file is a SHIFT, a MASK whose set bits are the field's width moved up by
// SHIFT, and a function that builds the field as (x << SHIFT) & MASK. Change the mask and the
// shift together, since the function uses both. To read a field back from a register value, use
// (reg & MASK) >> SHIFT.
inline constexpr std::uint32_t SEMC_MCR_SWRST_MASK = 0x1u;
// Bits of x beyond the field are dropped, not carried into the next field: SEMC_MCR_SWRST(3) = 3 &
// 0x1 = 1. Every field function here truncates in the same silent way, so an out-of-range argument
// yields a smaller value rather than an error.
constexpr std::uint32_t SEMC_MCR_SWRST(std::uint32_t x) { return (x << SEMC_MCR_SWRST_SHIFT) & SEMC_MCR_SWRST_MASK; }
inline constexpr std::uint32_t SEMC_MCR_MDIS_SHIFT = 1u;
inline constexpr std::uint32_t SEMC_MCR_MDIS_MASK = 0x2u;
constexpr std::uint32_t SEMC_MCR_MDIS(std::uint32_t x) { return (x << SEMC_MCR_MDIS_SHIFT) & SEMC_MCR_MDIS_MASK; }
inline constexpr std::uint32_t SEMC_MCR_DQSMD_SHIFT = 2u;
inline constexpr std::uint32_t SEMC_MCR_DQSMD_MASK = 0x4u;
constexpr std::uint32_t SEMC_MCR_DQSMD(std::uint32_t x) { return (x << SEMC_MCR_DQSMD_SHIFT) & SEMC_MCR_DQSMD_MASK; }
inline constexpr std::uint32_t SEMC_MCR_WPOL0_SHIFT = 6u;
inline constexpr std::uint32_t SEMC_MCR_WPOL0_MASK = 0x40u;
// WPOL0 and WPOL1 are adjacent single bits 6 and 7; setting both gives 0x40 | 0x80 = 0xC0.
constexpr std::uint32_t SEMC_MCR_WPOL0(std::uint32_t x) { return (x << SEMC_MCR_WPOL0_SHIFT) & SEMC_MCR_WPOL0_MASK; }
inline constexpr std::uint32_t SEMC_MCR_WPOL1_SHIFT = 7u;
inline constexpr std::uint32_t SEMC_MCR_WPOL1_MASK = 0x80u;
constexpr std::uint32_t SEMC_MCR_WPOL1(std::uint32_t x) { return (x << SEMC_MCR_WPOL1_SHIFT) & SEMC_MCR_WPOL1_MASK; }
inline constexpr std::uint32_t SEMC_MCR_CTO_SHIFT = 16u;
inline constexpr std::uint32_t SEMC_MCR_CTO_MASK = 0xFF0000u;
// CTO is 8 bits at 16-23. The shift runs in uint32_t, so high bits of x wrap modulo 2^32, which is
// defined for unsigned types, and the mask trims the rest: SEMC_MCR_CTO(0x1FF) = 0x1FF0000 &
// 0xFF0000 = 0xFF0000.
constexpr std::uint32_t SEMC_MCR_CTO(std::uint32_t x) { return (x << SEMC_MCR_CTO_SHIFT) & SEMC_MCR_CTO_MASK; }
inline constexpr std::uint32_t SEMC_MCR_BTO_SHIFT = 24u;
inline constexpr std::uint32_t SEMC_MCR_BTO_MASK = 0x1F000000u;
// BTO is 5 bits, 0..31. With the formula above, BTO 3 gives 255 x 8 = 2040 cycles, encoded as
// SEMC_MCR_BTO(3) = 0x03000000. BTO 32 masks to 0, which by the same formula is the shortest
// timeout, 255 cycles, not the longest.
constexpr std::uint32_t SEMC_MCR_BTO(std::uint32_t x) { return (x << SEMC_MCR_BTO_SHIFT) & SEMC_MCR_BTO_MASK; }

// IOCR: which signal each configurable pin carries
inline constexpr std::uint32_t SEMC_IOCR_MUX_A8_SHIFT = 0u;
// The six mux fields are 3 bits each, packed back to back from bit 0 to bit 17, so the field at
// position n in this group shifts by 3n; a value above 7 keeps only its low three bits.
inline constexpr std::uint32_t SEMC_IOCR_MUX_A8_MASK = 0x7u;
constexpr std::uint32_t SEMC_IOCR_MUX_A8(std::uint32_t x) { return (x << SEMC_IOCR_MUX_A8_SHIFT) & SEMC_IOCR_MUX_A8_MASK; }
inline constexpr std::uint32_t SEMC_IOCR_MUX_CSX0_SHIFT = 3u;
inline constexpr std::uint32_t SEMC_IOCR_MUX_CSX0_MASK = 0x38u;
constexpr std::uint32_t SEMC_IOCR_MUX_CSX0(std::uint32_t x) { return (x << SEMC_IOCR_MUX_CSX0_SHIFT) & SEMC_IOCR_MUX_CSX0_MASK; }
inline constexpr std::uint32_t SEMC_IOCR_MUX_CSX1_SHIFT = 6u;
inline constexpr std::uint32_t SEMC_IOCR_MUX_CSX1_MASK = 0x1C0u;
constexpr std::uint32_t SEMC_IOCR_MUX_CSX1(std::uint32_t x) { return (x << SEMC_IOCR_MUX_CSX1_SHIFT) & SEMC_IOCR_MUX_CSX1_MASK; }
inline constexpr std::uint32_t SEMC_IOCR_MUX_CSX2_SHIFT = 9u;
inline constexpr std::uint32_t SEMC_IOCR_MUX_CSX2_MASK = 0xE00u;
constexpr std::uint32_t SEMC_IOCR_MUX_CSX2(std::uint32_t x) { return (x << SEMC_IOCR_MUX_CSX2_SHIFT) & SEMC_IOCR_MUX_CSX2_MASK; }
inline constexpr std::uint32_t SEMC_IOCR_MUX_CSX3_SHIFT = 12u;
inline constexpr std::uint32_t SEMC_IOCR_MUX_CSX3_MASK = 0x7000u;
constexpr std::uint32_t SEMC_IOCR_MUX_CSX3(std::uint32_t x) { return (x << SEMC_IOCR_MUX_CSX3_SHIFT) & SEMC_IOCR_MUX_CSX3_MASK; }
inline constexpr std::uint32_t SEMC_IOCR_MUX_RDY_SHIFT = 15u;
inline constexpr std::uint32_t SEMC_IOCR_MUX_RDY_MASK = 0x38000u;
// RDY is the top field, bits 15-17: SEMC_IOCR_MUX_RDY(5) = 5 << 15 = 0x28000.
constexpr std::uint32_t SEMC_IOCR_MUX_RDY(std::uint32_t x) { return (x << SEMC_IOCR_MUX_RDY_SHIFT) & SEMC_IOCR_MUX_RDY_MASK; }

// BMCR0: arbitration weights of the non-queue bus master port
inline constexpr std::uint32_t SEMC_BMCR0_WQOS_SHIFT = 0u;
// WQOS and WAGE are 4-bit values (0..15); WSH and WRWS are 8-bit (0..255). A whole register value
// is the OR of the field functions: WQOS(4) | WAGE(2) | WSH(0x80) | WRWS(0x10) = 0x4 | 0x20 |
// 0x8000 | 0x100000 = 0x00108024.
inline constexpr std::uint32_t SEMC_BMCR0_WQOS_MASK = 0xFu;
constexpr std::uint32_t SEMC_BMCR0_WQOS(std::uint32_t x) { return (x << SEMC_BMCR0_WQOS_SHIFT) & SEMC_BMCR0_WQOS_MASK; }
inline constexpr std::uint32_t SEMC_BMCR0_WAGE_SHIFT = 4u;
inline constexpr std::uint32_t SEMC_BMCR0_WAGE_MASK = 0xF0u;
constexpr std::uint32_t SEMC_BMCR0_WAGE(std::uint32_t x) { return (x << SEMC_BMCR0_WAGE_SHIFT) & SEMC_BMCR0_WAGE_MASK; }
inline constexpr std::uint32_t SEMC_BMCR0_WSH_SHIFT = 8u;
inline constexpr std::uint32_t SEMC_BMCR0_WSH_MASK = 0xFF00u;
constexpr std::uint32_t SEMC_BMCR0_WSH(std::uint32_t x) { return (x << SEMC_BMCR0_WSH_SHIFT) & SEMC_BMCR0_WSH_MASK; }
inline constexpr std::uint32_t SEMC_BMCR0_WRWS_SHIFT = 16u;
inline constexpr std::uint32_t SEMC_BMCR0_WRWS_MASK = 0xFF0000u;
constexpr std::uint32_t SEMC_BMCR0_WRWS(std::uint32_t x) { return (x << SEMC_BMCR0_WRWS_SHIFT) & SEMC_BMCR0_WRWS_MASK; }

// BMCR1: arbitration weights of the queue bus master port
inline constexpr std::uint32_t SEMC_BMCR1_WQOS_SHIFT = 0u;
// The low byte matches BMCR0. WPH takes bits 8-15, where BMCR0 has WSH, and WBR adds bits 24-31,
// so BMCR0 and BMCR1 constants cannot be swapped for those fields.
inline constexpr std::uint32_t SEMC_BMCR1_WQOS_MASK = 0xFu;
constexpr std::uint32_t SEMC_BMCR1_WQOS(std::uint32_t x) { return (x << SEMC_BMCR1_WQOS_SHIFT) & SEMC_BMCR1_WQOS_MASK; }
inline constexpr std::uint32_t SEMC_BMCR1_WAGE_SHIFT = 4u;
inline constexpr std::uint32_t SEMC_BMCR1_WAGE_MASK = 0xF0u;
constexpr std::uint32_t SEMC_BMCR1_WAGE(std::uint32_t x) { return (x << SEMC_BMCR1_WAGE_SHIFT) & SEMC_BMCR1_WAGE_MASK; }
inline constexpr std::uint32_t SEMC_BMCR1_WPH_SHIFT = 8u;
inline constexpr std::uint32_t SEMC_BMCR1_WPH_MASK = 0xFF00u;
constexpr std::uint32_t SEMC_BMCR1_WPH(std::uint32_t x) { return (x << SEMC_BMCR1_WPH_SHIFT) & SEMC_BMCR1_WPH_MASK; }
inline constexpr std::uint32_t SEMC_BMCR1_WRWS_SHIFT = 16u;
inline constexpr std::uint32_t SEMC_BMCR1_WRWS_MASK = 0xFF0000u;
constexpr std::uint32_t SEMC_BMCR1_WRWS(std::uint32_t x) { return (x << SEMC_BMCR1_WRWS_SHIFT) & SEMC_BMCR1_WRWS_MASK; }
inline constexpr std::uint32_t SEMC_BMCR1_WBR_SHIFT = 24u;
inline constexpr std::uint32_t SEMC_BMCR1_WBR_MASK = 0xFF000000u;
// WBR fills the top byte, so the ninth bit of x falls off the 32-bit shift: SEMC_BMCR1_WBR(0x1FF)
// = 0xFF000000.
constexpr std::uint32_t SEMC_BMCR1_WBR(std::uint32_t x) { return (x << SEMC_BMCR1_WBR_SHIFT) & SEMC_BMCR1_WBR_MASK; }

// BR0..BR8: region size = 4 KB << MS
inline constexpr std::uint32_t SEMC_BR_VLD_SHIFT = 0u;
// One set of constants serves all nine base registers BR0..BR8, since they share this layout.
inline constexpr std::uint32_t SEMC_BR_VLD_MASK = 0x1u;
constexpr std::uint32_t SEMC_BR_VLD(std::uint32_t x) { return (x << SEMC_BR_VLD_SHIFT) & SEMC_BR_VLD_MASK; }
inline constexpr std::uint32_t SEMC_BR_MS_SHIFT = 1u;
inline constexpr std::uint32_t SEMC_BR_MS_MASK = 0x3Eu;
// MS is 5 bits at 1-5. With the size rule above, MS 13 gives 4 KB << 13 = 32 MB, encoded as
// SEMC_BR_MS(13) = 13 << 1 = 0x1A.
constexpr std::uint32_t SEMC_BR_MS(std::uint32_t x) { return (x << SEMC_BR_MS_SHIFT) & SEMC_BR_MS_MASK; }
inline constexpr std::uint32_t SEMC_BR_BA_SHIFT = 12u;
inline constexpr std::uint32_t SEMC_BR_BA_MASK = 0xFFFFF000u;
// x is the base address in 4 KB units, not in bytes: SEMC_BR_BA(0x80000) = 0x80000000, while
// passing 0x80000000 itself shifts every set bit out and gives 0. A decoded base needs no shift
// back, because reg & SEMC_BR_BA_MASK is already the byte address. Combined, BA(0x80000) | MS(13)
// | VLD(1) = 0x8000001B.
constexpr std::uint32_t SEMC_BR_BA(std::uint32_t x) { return (x << SEMC_BR_BA_SHIFT) & SEMC_BR_BA_MASK; }

// INTEN
inline constexpr std::uint32_t SEMC_INTEN_IPCMDDONEEN_SHIFT = 0u;
// Each enable sits at the same bit as its flag in INTR, from bit 0 for IPCMDDONE up to bit 5 for
// NDNOPEND, so intr & inten keeps only the flags whose enable is set.
inline constexpr std::uint32_t SEMC_INTEN_IPCMDDONEEN_MASK = 0x1u;
constexpr std::uint32_t SEMC_INTEN_IPCMDDONEEN(std::uint32_t x) { return (x << SEMC_INTEN_IPCMDDONEEN_SHIFT) & SEMC_INTEN_IPCMDDONEEN_MASK; }
inline constexpr std::uint32_t SEMC_INTEN_IPCMDERREN_SHIFT = 1u;
inline constexpr std::uint32_t SEMC_INTEN_IPCMDERREN_MASK = 0x2u;
constexpr std::uint32_t SEMC_INTEN_IPCMDERREN(std::uint32_t x) { return (x << SEMC_INTEN_IPCMDERREN_SHIFT) & SEMC_INTEN_IPCMDERREN_MASK; }
inline constexpr std::uint32_t SEMC_INTEN_AXICMDERREN_SHIFT = 2u;
inline constexpr std::uint32_t SEMC_INTEN_AXICMDERREN_MASK = 0x4u;
constexpr std::uint32_t SEMC_INTEN_AXICMDERREN(std::uint32_t x) { return (x << SEMC_INTEN_AXICMDERREN_SHIFT) & SEMC_INTEN_AXICMDERREN_MASK; }
inline constexpr std::uint32_t SEMC_INTEN_AXIBUSERREN_SHIFT = 3u;
inline constexpr std::uint32_t SEMC_INTEN_AXIBUSERREN_MASK = 0x8u;
constexpr std::uint32_t SEMC_INTEN_AXIBUSERREN(std::uint32_t x) { return (x << SEMC_INTEN_AXIBUSERREN_SHIFT) & SEMC_INTEN_AXIBUSERREN_MASK; }
inline constexpr std::uint32_t SEMC_INTEN_NDPAGEENDEN_SHIFT = 4u;
inline constexpr std::uint32_t SEMC_INTEN_NDPAGEENDEN_MASK = 0x10u;
constexpr std::uint32_t SEMC_INTEN_NDPAGEENDEN(std::uint32_t x) { return (x << SEMC_INTEN_NDPAGEENDEN_SHIFT) & SEMC_INTEN_NDPAGEENDEN_MASK; }
inline constexpr std::uint32_t SEMC_INTEN_NDNOPENDEN_SHIFT = 5u;
inline constexpr std::uint32_t SEMC_INTEN_NDNOPENDEN_MASK = 0x20u;
constexpr std::uint32_t SEMC_INTEN_NDNOPENDEN(std::uint32_t x) { return (x << SEMC_INTEN_NDNOPENDEN_SHIFT) & SEMC_INTEN_NDNOPENDEN_MASK; }

// INTR (write 1 to clear)
inline constexpr std::uint32_t SEMC_INTR_IPCMDDONE_SHIFT = 0u;
// Since writing 1 clears a flag, clearing one flag means writing only its bit, for example
// SEMC_INTR_IPCMDDONE(1) = 0x1. Writing back a whole value read from INTR clears every flag set in
// it.
inline constexpr std::uint32_t SEMC_INTR_IPCMDDONE_MASK = 0x1u;
constexpr std::uint32_t SEMC_INTR_IPCMDDONE(std::uint32_t x) { return (x << SEMC_INTR_IPCMDDONE_SHIFT) & SEMC_INTR_IPCMDDONE_MASK; }
inline constexpr std::uint32_t SEMC_INTR_IPCMDERR_SHIFT = 1u;
inline constexpr std::uint32_t SEMC_INTR_IPCMDERR_MASK = 0x2u;
constexpr std::uint32_t SEMC_INTR_IPCMDERR(std::uint32_t x) { return (x << SEMC_INTR_IPCMDERR_SHIFT) & SEMC_INTR_IPCMDERR_MASK; }
inline constexpr std::uint32_t SEMC_INTR_AXICMDERR_SHIFT = 2u;
inline constexpr std::uint32_t SEMC_INTR_AXICMDERR_MASK = 0x4u;
constexpr std::uint32_t SEMC_INTR_AXICMDERR(std::uint32_t x) { return (x << SEMC_INTR_AXICMDERR_SHIFT) & SEMC_INTR_AXICMDERR_MASK; }
inline constexpr std::uint32_t SEMC_INTR_AXIBUSERR_SHIFT = 3u;
inline constexpr std::uint32_t SEMC_INTR_AXIBUSERR_MASK = 0x8u;
constexpr std::uint32_t SEMC_INTR_AXIBUSERR(std::uint32_t x) { return (x << SEMC_INTR_AXIBUSERR_SHIFT) & SEMC_INTR_AXIBUSERR_MASK; }
inline constexpr std::uint32_t SEMC_INTR_NDPAGEEND_SHIFT = 4u;
inline constexpr std::uint32_t SEMC_INTR_NDPAGEEND_MASK = 0x10u;
constexpr std::uint32_t SEMC_INTR_NDPAGEEND(std::uint32_t x) { return (x << SEMC_INTR_NDPAGEEND_SHIFT) & SEMC_INTR_NDPAGEEND_MASK; }
inline constexpr std::uint32_t SEMC_INTR_NDNOPEND_SHIFT = 5u;
inline constexpr std::uint32_t SEMC_INTR_NDNOPEND_MASK = 0x20u;
constexpr std::uint32_t SEMC_INTR_NDNOPEND(std::uint32_t x) { return (x << SEMC_INTR_NDNOPEND_SHIFT) & SEMC_INTR_NDNOPEND_MASK; }

// SDRAMCR0
inline constexpr std::uint32_t SEMC_SDRAMCR0_PS_SHIFT = 0u;
// These fields leave gaps: PS at bit 0, BL at 4-6, COL8 at 7, COL at 8-9 and CL at 10-11, so a
// decoder must use the masks rather than assume byte or nibble alignment.
inline constexpr std::uint32_t SEMC_SDRAMCR0_PS_MASK = 0x1u;
constexpr std::uint32_t SEMC_SDRAMCR0_PS(std::uint32_t x) { return (x << SEMC_SDRAMCR0_PS_SHIFT) & SEMC_SDRAMCR0_PS_MASK; }
inline constexpr std::uint32_t SEMC_SDRAMCR0_BL_SHIFT = 4u;
inline constexpr std::uint32_t SEMC_SDRAMCR0_BL_MASK = 0x70u;
constexpr std::uint32_t SEMC_SDRAMCR0_BL(std::uint32_t x) { return (x << SEMC_SDRAMCR0_BL_SHIFT) & SEMC_SDRAMCR0_BL_MASK; }
inline constexpr std::uint32_t SEMC_SDRAMCR0_COL8_SHIFT = 7u;
inline constexpr std::uint32_t SEMC_SDRAMCR0_COL8_MASK = 0x80u;
constexpr std::uint32_t SEMC_SDRAMCR0_COL8(std::uint32_t x) { return (x << SEMC_SDRAMCR0_COL8_SHIFT) & SEMC_SDRAMCR0_COL8_MASK; }
inline constexpr std::uint32_t SEMC_SDRAMCR0_COL_SHIFT = 8u;
inline constexpr std::uint32_t SEMC_SDRAMCR0_COL_MASK = 0x300u;
// COL is 2 bits and COL8 is a separate bit just below it. The two do not overlap, so
// SEMC_SDRAMCR0_COL(4) = 0x400 & 0x300 = 0 and never reaches bit 7.
constexpr std::uint32_t SEMC_SDRAMCR0_COL(std::uint32_t x) { return (x << SEMC_SDRAMCR0_COL_SHIFT) & SEMC_SDRAMCR0_COL_MASK; }
inline constexpr std::uint32_t SEMC_SDRAMCR0_CL_SHIFT = 10u;
inline constexpr std::uint32_t SEMC_SDRAMCR0_CL_MASK = 0xC00u;
constexpr std::uint32_t SEMC_SDRAMCR0_CL(std::uint32_t x) { return (x << SEMC_SDRAMCR0_CL_SHIFT) & SEMC_SDRAMCR0_CL_MASK; }

// SDRAMCR1: times in SEMC clocks minus one
inline constexpr std::uint32_t SEMC_SDRAMCR1_PRE2ACT_SHIFT = 0u;
// Under the minus-one rule above, a 3-clock time is written as SEMC_SDRAMCR1_PRE2ACT(2) = 0x2, and
// a field value v decodes to v + 1 clocks; the 4-bit fields reach at most 16 clocks.
inline constexpr std::uint32_t SEMC_SDRAMCR1_PRE2ACT_MASK = 0xFu;
constexpr std::uint32_t SEMC_SDRAMCR1_PRE2ACT(std::uint32_t x) { return (x << SEMC_SDRAMCR1_PRE2ACT_SHIFT) & SEMC_SDRAMCR1_PRE2ACT_MASK; }
inline constexpr std::uint32_t SEMC_SDRAMCR1_ACT2RW_SHIFT = 4u;
inline constexpr std::uint32_t SEMC_SDRAMCR1_ACT2RW_MASK = 0xF0u;
constexpr std::uint32_t SEMC_SDRAMCR1_ACT2RW(std::uint32_t x) { return (x << SEMC_SDRAMCR1_ACT2RW_SHIFT) & SEMC_SDRAMCR1_ACT2RW_MASK; }
inline constexpr std::uint32_t SEMC_SDRAMCR1_RFRC_SHIFT = 8u;
inline constexpr std::uint32_t SEMC_SDRAMCR1_RFRC_MASK = 0x1F00u;
// RFRC has 5 bits, so it reaches 32 clocks. WRC below has only 3 bits, so it reaches 8, and a
// larger count is cut by the mask instead of rejected.
constexpr std::uint32_t SEMC_SDRAMCR1_RFRC(std::uint32_t x) { return (x << SEMC_SDRAMCR1_RFRC_SHIFT) & SEMC_SDRAMCR1_RFRC_MASK; }
inline constexpr std::uint32_t SEMC_SDRAMCR1_WRC_SHIFT = 13u;
inline constexpr std::uint32_t SEMC_SDRAMCR1_WRC_MASK = 0xE000u;
constexpr std::uint32_t SEMC_SDRAMCR1_WRC(std::uint32_t x) { return (x << SEMC_SDRAMCR1_WRC_SHIFT) & SEMC_SDRAMCR1_WRC_MASK; }
inline constexpr std::uint32_t SEMC_SDRAMCR1_CKEOFF_SHIFT = 16u;
inline constexpr std::uint32_t SEMC_SDRAMCR1_CKEOFF_MASK = 0xF0000u;
constexpr std::uint32_t SEMC_SDRAMCR1_CKEOFF(std::uint32_t x) { return (x << SEMC_SDRAMCR1_CKEOFF_SHIFT) & SEMC_SDRAMCR1_CKEOFF_MASK; }
inline constexpr std::uint32_t SEMC_SDRAMCR1_ACT2PRE_SHIFT = 20u;
inline constexpr std::uint32_t SEMC_SDRAMCR1_ACT2PRE_MASK = 0xF00000u;
constexpr std::uint32_t SEMC_SDRAMCR1_ACT2PRE(std::uint32_t x) { return (x << SEMC_SDRAMCR1_ACT2PRE_SHIFT) & SEMC_SDRAMCR1_ACT2PRE_MASK; }

// SDRAMCR2: times in SEMC clocks minus one; ITO in prescaler periods (0 = 256)
inline constexpr std::uint32_t SEMC_SDRAMCR2_SRRC_SHIFT = 0u;
// SRRC, REF2REF and ACT2ACT are full bytes, so each reaches 256 clocks; 10 clocks is written as
// SEMC_SDRAMCR2_REF2REF(9) = 9 << 8 = 0x900.
inline constexpr std::uint32_t SEMC_SDRAMCR2_SRRC_MASK = 0xFFu;
constexpr std::uint32_t SEMC_SDRAMCR2_SRRC(std::uint32_t x) { return (x << SEMC_SDRAMCR2_SRRC_SHIFT) & SEMC_SDRAMCR2_SRRC_MASK; }
inline constexpr std::uint32_t SEMC_SDRAMCR2_REF2REF_SHIFT = 8u;
inline constexpr std::uint32_t SEMC_SDRAMCR2_REF2REF_MASK = 0xFF00u;
constexpr std::uint32_t SEMC_SDRAMCR2_REF2REF(std::uint32_t x) { return (x << SEMC_SDRAMCR2_REF2REF_SHIFT) & SEMC_SDRAMCR2_REF2REF_MASK; }
inline constexpr std::uint32_t SEMC_SDRAMCR2_ACT2ACT_SHIFT = 16u;
inline constexpr std::uint32_t SEMC_SDRAMCR2_ACT2ACT_MASK = 0xFF0000u;
constexpr std::uint32_t SEMC_SDRAMCR2_ACT2ACT(std::uint32_t x) { return (x << SEMC_SDRAMCR2_ACT2ACT_SHIFT) & SEMC_SDRAMCR2_ACT2ACT_MASK; }
inline constexpr std::uint32_t SEMC_SDRAMCR2_ITO_SHIFT = 24u;
inline constexpr std::uint32_t SEMC_SDRAMCR2_ITO_MASK = 0xFF000000u;
// ITO counts prescaler periods, whose length is set in SDRAMCR3, so converting it to clocks needs
// that register too; a decoded 0 stands for 256 periods.
constexpr std::uint32_t SEMC_SDRAMCR2_ITO(std::uint32_t x) { return (x << SEMC_SDRAMCR2_ITO_SHIFT) & SEMC_SDRAMCR2_ITO_MASK; }

// SDRAMCR3: prescaler period = PRESCALE x 16 clocks; RT and UT in prescaler periods (0 = 256)
inline constexpr std::uint32_t SEMC_SDRAMCR3_REN_SHIFT = 0u;
inline constexpr std::uint32_t SEMC_SDRAMCR3_REN_MASK = 0x1u;
constexpr std::uint32_t SEMC_SDRAMCR3_REN(std::uint32_t x) { return (x << SEMC_SDRAMCR3_REN_SHIFT) & SEMC_SDRAMCR3_REN_MASK; }
inline constexpr std::uint32_t SEMC_SDRAMCR3_REBL_SHIFT = 1u;
inline constexpr std::uint32_t SEMC_SDRAMCR3_REBL_MASK = 0xEu;
// REBL is 3 bits at 1-3, directly above REN.
constexpr std::uint32_t SEMC_SDRAMCR3_REBL(std::uint32_t x) { return (x << SEMC_SDRAMCR3_REBL_SHIFT) & SEMC_SDRAMCR3_REBL_MASK; }
inline constexpr std::uint32_t SEMC_SDRAMCR3_PRESCALE_SHIFT = 8u;
inline constexpr std::uint32_t SEMC_SDRAMCR3_PRESCALE_MASK = 0xFF00u;
// With the rules above, PRESCALE 10 gives a period of 10 x 16 = 160 clocks. RT 5 then spans 5 x
// 160 = 800 clocks, and RT 0 spans 256 x 160 = 40960.
constexpr std::uint32_t SEMC_SDRAMCR3_PRESCALE(std::uint32_t x) { return (x << SEMC_SDRAMCR3_PRESCALE_SHIFT) & SEMC_SDRAMCR3_PRESCALE_MASK; }
inline constexpr std::uint32_t SEMC_SDRAMCR3_RT_SHIFT = 16u;
inline constexpr std::uint32_t SEMC_SDRAMCR3_RT_MASK = 0xFF0000u;
constexpr std::uint32_t SEMC_SDRAMCR3_RT(std::uint32_t x) { return (x << SEMC_SDRAMCR3_RT_SHIFT) & SEMC_SDRAMCR3_RT_MASK; }
inline constexpr std::uint32_t SEMC_SDRAMCR3_UT_SHIFT = 24u;
inline constexpr std::uint32_t SEMC_SDRAMCR3_UT_MASK = 0xFF000000u;
constexpr std::uint32_t SEMC_SDRAMCR3_UT(std::uint32_t x) { return (x << SEMC_SDRAMCR3_UT_SHIFT) & SEMC_SDRAMCR3_UT_MASK; }

// IP command interface
inline constexpr std::uint32_t SEMC_IPCR0_SA_SHIFT = 0u;
// The mask covers all 32 bits and the shift is 0, so SEMC_IPCR0_SA(x) returns x unchanged.
inline constexpr std::uint32_t SEMC_IPCR0_SA_MASK = 0xFFFFFFFFu;
constexpr std::uint32_t SEMC_IPCR0_SA(std::uint32_t x) { return (x << SEMC_IPCR0_SA_SHIFT) & SEMC_IPCR0_SA_MASK; }
inline constexpr std::uint32_t SEMC_IPCR1_DATSZ_SHIFT = 0u;
inline constexpr std::uint32_t SEMC_IPCR1_DATSZ_MASK = 0x7u;
// DATSZ is 3 bits, 0..7.
constexpr std::uint32_t SEMC_IPCR1_DATSZ(std::uint32_t x) { return (x << SEMC_IPCR1_DATSZ_SHIFT) & SEMC_IPCR1_DATSZ_MASK; }
inline constexpr std::uint32_t SEMC_IPCR2_BM0_SHIFT = 0u;
inline constexpr std::uint32_t SEMC_IPCR2_BM0_MASK = 0x1u;
// BM0..BM3 are single bits 0-3 of IPCR2; all four set give 0xF.
constexpr std::uint32_t SEMC_IPCR2_BM0(std::uint32_t x) { return (x << SEMC_IPCR2_BM0_SHIFT) & SEMC_IPCR2_BM0_MASK; }
inline constexpr std::uint32_t SEMC_IPCR2_BM1_SHIFT = 1u;
inline constexpr std::uint32_t SEMC_IPCR2_BM1_MASK = 0x2u;
constexpr std::uint32_t SEMC_IPCR2_BM1(std::uint32_t x) { return (x << SEMC_IPCR2_BM1_SHIFT) & SEMC_IPCR2_BM1_MASK; }
inline constexpr std::uint32_t SEMC_IPCR2_BM2_SHIFT = 2u;
inline constexpr std::uint32_t SEMC_IPCR2_BM2_MASK = 0x4u;
constexpr std::uint32_t SEMC_IPCR2_BM2(std::uint32_t x) { return (x << SEMC_IPCR2_BM2_SHIFT) & SEMC_IPCR2_BM2_MASK; }
inline constexpr std::uint32_t SEMC_IPCR2_BM3_SHIFT = 3u;
inline constexpr std::uint32_t SEMC_IPCR2_BM3_MASK = 0x8u;
constexpr std::uint32_t SEMC_IPCR2_BM3(std::uint32_t x) { return (x << SEMC_IPCR2_BM3_SHIFT) & SEMC_IPCR2_BM3_MASK; }
inline constexpr std::uint32_t SEMC_IPCMD_CMD_SHIFT = 0u;
inline constexpr std::uint32_t SEMC_IPCMD_CMD_MASK = 0xFFFFu;
// A complete command word is the OR of both halves, SEMC_IPCMD_KEY(SEMC_IPCMD_KEY_VALUE) |
// SEMC_IPCMD_CMD(c), whose upper half is 0xA55A. CMD alone leaves the upper half 0, and under the
// key rule above such a write does not execute.
constexpr std::uint32_t SEMC_IPCMD_CMD(std::uint32_t x) { return (x << SEMC_IPCMD_CMD_SHIFT) & SEMC_IPCMD_CMD_MASK; }
inline constexpr std::uint32_t SEMC_IPCMD_KEY_SHIFT = 16u;
inline constexpr std::uint32_t SEMC_IPCMD_KEY_MASK = 0xFFFF0000u;
// Pass the 16-bit key as it is. A value already shifted up by 16 would be shifted again, wrap past
// bit 31 and leave 0.
constexpr std::uint32_t SEMC_IPCMD_KEY(std::uint32_t x) { return (x << SEMC_IPCMD_KEY_SHIFT) & SEMC_IPCMD_KEY_MASK; }

// STS0
inline constexpr std::uint32_t SEMC_STS0_IDLE_SHIFT = 0u;
inline constexpr std::uint32_t SEMC_STS0_IDLE_MASK = 0x1u;
// For single-bit status fields, the test (sts0 & SEMC_STS0_IDLE_MASK) != 0 is enough; the shift
// only matters to get exactly 0 or 1.
constexpr std::uint32_t SEMC_STS0_IDLE(std::uint32_t x) { return (x << SEMC_STS0_IDLE_SHIFT) & SEMC_STS0_IDLE_MASK; }
inline constexpr std::uint32_t SEMC_STS0_NARDY_SHIFT = 1u;
inline constexpr std::uint32_t SEMC_STS0_NARDY_MASK = 0x2u;
// (sts0 & SEMC_STS0_NARDY_MASK) >> SEMC_STS0_NARDY_SHIFT gives 0 or 1.
constexpr std::uint32_t SEMC_STS0_NARDY(std::uint32_t x) { return (x << SEMC_STS0_NARDY_SHIFT) & SEMC_STS0_NARDY_MASK; }
