// Clock controller module (CCM): base addresses and register fields (masks, shifts, field
// functions), constants only, so that code which decodes register values shares them without the
// register types.
#pragma once

#include <cstdint>

// Gives the clock controller module's base address and register field constants, all compile-time
// values that touch no hardware. Each field has a shift, a mask and a constexpr function that
// places a value into its bits as (x << SHIFT) & MASK, so bits of x wider than the field are
// dropped rather than spilling into a neighbour. Reading a field masks first and shifts back, (reg
// & MASK) >> SHIFT. Changing one field clears its mask in the old value and ORs in the function's
// result. Each group belongs to the register named in the comment above it.
inline constexpr std::uint32_t CCM_BASE = 0x400FC000u;

// CCR
inline constexpr std::uint32_t CCM_CCR_OSCNT_SHIFT = 0u;
// Eight bits wide, bits 7:0, so the field holds 0 to 255.
inline constexpr std::uint32_t CCM_CCR_OSCNT_MASK = 0xFFu;
// Because of the mask, CCM_CCR_OSCNT(0x100) yields 0 and CCM_CCR_OSCNT(0x1FF) yields 0xFF; an
// oversized count is truncated, not rejected, so range checks belong with the caller.
constexpr std::uint32_t CCM_CCR_OSCNT(std::uint32_t x) { return (x << CCM_CCR_OSCNT_SHIFT) & CCM_CCR_OSCNT_MASK; }
inline constexpr std::uint32_t CCM_CCR_COSC_EN_SHIFT = 12u;
inline constexpr std::uint32_t CCM_CCR_COSC_EN_MASK = 0x1000u;
constexpr std::uint32_t CCM_CCR_COSC_EN(std::uint32_t x) { return (x << CCM_CCR_COSC_EN_SHIFT) & CCM_CCR_COSC_EN_MASK; }
inline constexpr std::uint32_t CCM_CCR_REG_BYPASS_COUNT_SHIFT = 21u;
// Six bits, 26:21. CCM_CCR_REG_BYPASS_COUNT(63) gives 0x7E00000, while 64 shifts to 0x8000000,
// which the mask clears to 0 instead of setting the RBC_EN bit just above.
inline constexpr std::uint32_t CCM_CCR_REG_BYPASS_COUNT_MASK = 0x7E00000u;
constexpr std::uint32_t CCM_CCR_REG_BYPASS_COUNT(std::uint32_t x) { return (x << CCM_CCR_REG_BYPASS_COUNT_SHIFT) & CCM_CCR_REG_BYPASS_COUNT_MASK; }
inline constexpr std::uint32_t CCM_CCR_RBC_EN_SHIFT = 27u;
inline constexpr std::uint32_t CCM_CCR_RBC_EN_MASK = 0x8000000u;
// Single-bit fields like this take 0 or 1; any odd x sets the bit and any even x clears it, since
// only bit 0 of x survives the shift and mask.
constexpr std::uint32_t CCM_CCR_RBC_EN(std::uint32_t x) { return (x << CCM_CCR_RBC_EN_SHIFT) & CCM_CCR_RBC_EN_MASK; }

// CSR (read-only)
inline constexpr std::uint32_t CCM_CSR_REF_EN_B_SHIFT = 0u;
// The CSR fields are for decoding reads with a test such as (value & MASK) != 0. Because the
// register is read-only, the field functions here only build comparison values.
inline constexpr std::uint32_t CCM_CSR_REF_EN_B_MASK = 0x1u;
constexpr std::uint32_t CCM_CSR_REF_EN_B(std::uint32_t x) { return (x << CCM_CSR_REF_EN_B_SHIFT) & CCM_CSR_REF_EN_B_MASK; }
inline constexpr std::uint32_t CCM_CSR_CAMP2_READY_SHIFT = 3u;
inline constexpr std::uint32_t CCM_CSR_CAMP2_READY_MASK = 0x8u;
constexpr std::uint32_t CCM_CSR_CAMP2_READY(std::uint32_t x) { return (x << CCM_CSR_CAMP2_READY_SHIFT) & CCM_CSR_CAMP2_READY_MASK; }
inline constexpr std::uint32_t CCM_CSR_COSC_READY_SHIFT = 5u;
inline constexpr std::uint32_t CCM_CSR_COSC_READY_MASK = 0x20u;
// A wait on this flag polls CSR until (value & 0x20) is nonzero; CCM_CSR_COSC_READY(1) gives the
// same 0x20 and may serve as the expected value.
constexpr std::uint32_t CCM_CSR_COSC_READY(std::uint32_t x) { return (x << CCM_CSR_COSC_READY_SHIFT) & CCM_CSR_COSC_READY_MASK; }

// CCSR
inline constexpr std::uint32_t CCM_CCSR_PLL3_SW_CLK_SEL_SHIFT = 0u;
inline constexpr std::uint32_t CCM_CCSR_PLL3_SW_CLK_SEL_MASK = 0x1u;
// CCSR defines a single field, one bit at position 0, so a read-modify-write through this mask
// leaves every other bit of the register at its current value.
constexpr std::uint32_t CCM_CCSR_PLL3_SW_CLK_SEL(std::uint32_t x) { return (x << CCM_CCSR_PLL3_SW_CLK_SEL_SHIFT) & CCM_CCSR_PLL3_SW_CLK_SEL_MASK; }

// CACRR
inline constexpr std::uint32_t CCM_CACRR_ARM_PODF_SHIFT = 0u;
inline constexpr std::uint32_t CCM_CACRR_ARM_PODF_MASK = 0x7u;
// Three bits, 2:0, so values 0 to 7; CCM_CACRR_ARM_PODF(8) yields 0.
constexpr std::uint32_t CCM_CACRR_ARM_PODF(std::uint32_t x) { return (x << CCM_CACRR_ARM_PODF_SHIFT) & CCM_CACRR_ARM_PODF_MASK; }

// CBCDR
inline constexpr std::uint32_t CCM_CBCDR_SEMC_CLK_SEL_SHIFT = 6u;
// SEMC_CLK_SEL and SEMC_ALT_CLK_SEL sit in adjacent bits 6 and 7; setting both in one write is
// CCM_CBCDR_SEMC_CLK_SEL(1) | CCM_CBCDR_SEMC_ALT_CLK_SEL(1) = 0xC0.
inline constexpr std::uint32_t CCM_CBCDR_SEMC_CLK_SEL_MASK = 0x40u;
constexpr std::uint32_t CCM_CBCDR_SEMC_CLK_SEL(std::uint32_t x) { return (x << CCM_CBCDR_SEMC_CLK_SEL_SHIFT) & CCM_CBCDR_SEMC_CLK_SEL_MASK; }
inline constexpr std::uint32_t CCM_CBCDR_SEMC_ALT_CLK_SEL_SHIFT = 7u;
inline constexpr std::uint32_t CCM_CBCDR_SEMC_ALT_CLK_SEL_MASK = 0x80u;
constexpr std::uint32_t CCM_CBCDR_SEMC_ALT_CLK_SEL(std::uint32_t x) { return (x << CCM_CBCDR_SEMC_ALT_CLK_SEL_SHIFT) & CCM_CBCDR_SEMC_ALT_CLK_SEL_MASK; }
inline constexpr std::uint32_t CCM_CBCDR_IPG_PODF_SHIFT = 8u;
// Two bits, 9:8, range 0 to 3, narrower than the three-bit AHB_PODF and SEMC_PODF fields in the
// same register.
inline constexpr std::uint32_t CCM_CBCDR_IPG_PODF_MASK = 0x300u;
constexpr std::uint32_t CCM_CBCDR_IPG_PODF(std::uint32_t x) { return (x << CCM_CBCDR_IPG_PODF_SHIFT) & CCM_CBCDR_IPG_PODF_MASK; }
inline constexpr std::uint32_t CCM_CBCDR_AHB_PODF_SHIFT = 10u;
// Worked read: a CBCDR value of 0x00010D00 decodes to IPG_PODF (0x10D00 & 0x300) >> 8 = 1,
// AHB_PODF (0x10D00 & 0x1C00) >> 10 = 3 and SEMC_PODF (0x10D00 & 0x70000) >> 16 = 1.
inline constexpr std::uint32_t CCM_CBCDR_AHB_PODF_MASK = 0x1C00u;
// Worked write: setting AHB_PODF to 2 takes (reg & ~0x1C00u) | CCM_CBCDR_AHB_PODF(2), the OR term
// being 0x800; skipping the clear would OR 2 into an old 3 and leave 3.
constexpr std::uint32_t CCM_CBCDR_AHB_PODF(std::uint32_t x) { return (x << CCM_CBCDR_AHB_PODF_SHIFT) & CCM_CBCDR_AHB_PODF_MASK; }
inline constexpr std::uint32_t CCM_CBCDR_SEMC_PODF_SHIFT = 16u;
inline constexpr std::uint32_t CCM_CBCDR_SEMC_PODF_MASK = 0x70000u;
constexpr std::uint32_t CCM_CBCDR_SEMC_PODF(std::uint32_t x) { return (x << CCM_CBCDR_SEMC_PODF_SHIFT) & CCM_CBCDR_SEMC_PODF_MASK; }
inline constexpr std::uint32_t CCM_CBCDR_PERIPH_CLK_SEL_SHIFT = 25u;
// One bit, 25; PERIPH_CLK2_PODF starts two bits higher at 27, leaving bit 26 without a constant
// here.
inline constexpr std::uint32_t CCM_CBCDR_PERIPH_CLK_SEL_MASK = 0x2000000u;
constexpr std::uint32_t CCM_CBCDR_PERIPH_CLK_SEL(std::uint32_t x) { return (x << CCM_CBCDR_PERIPH_CLK_SEL_SHIFT) & CCM_CBCDR_PERIPH_CLK_SEL_MASK; }
inline constexpr std::uint32_t CCM_CBCDR_PERIPH_CLK2_PODF_SHIFT = 27u;
inline constexpr std::uint32_t CCM_CBCDR_PERIPH_CLK2_PODF_MASK = 0x38000000u;
// Three bits, 29:27; CCM_CBCDR_PERIPH_CLK2_PODF(7) yields 0x38000000, and bits 31:30 lie outside
// every CBCDR constant.
constexpr std::uint32_t CCM_CBCDR_PERIPH_CLK2_PODF(std::uint32_t x) { return (x << CCM_CBCDR_PERIPH_CLK2_PODF_SHIFT) & CCM_CBCDR_PERIPH_CLK2_PODF_MASK; }

// CBCMR
inline constexpr std::uint32_t CCM_CBCMR_LPSPI_CLK_SEL_SHIFT = 4u;
// Two bits, 5:4, values 0 to 3.
inline constexpr std::uint32_t CCM_CBCMR_LPSPI_CLK_SEL_MASK = 0x30u;
constexpr std::uint32_t CCM_CBCMR_LPSPI_CLK_SEL(std::uint32_t x) { return (x << CCM_CBCMR_LPSPI_CLK_SEL_SHIFT) & CCM_CBCMR_LPSPI_CLK_SEL_MASK; }
inline constexpr std::uint32_t CCM_CBCMR_PERIPH_CLK2_SEL_SHIFT = 12u;
inline constexpr std::uint32_t CCM_CBCMR_PERIPH_CLK2_SEL_MASK = 0x3000u;
// Two bits, 13:12; TRACE_CLK_SEL occupies 15:14 right above, so these two fields abut and a write
// to one must not use the other's mask.
constexpr std::uint32_t CCM_CBCMR_PERIPH_CLK2_SEL(std::uint32_t x) { return (x << CCM_CBCMR_PERIPH_CLK2_SEL_SHIFT) & CCM_CBCMR_PERIPH_CLK2_SEL_MASK; }
inline constexpr std::uint32_t CCM_CBCMR_TRACE_CLK_SEL_SHIFT = 14u;
inline constexpr std::uint32_t CCM_CBCMR_TRACE_CLK_SEL_MASK = 0xC000u;
constexpr std::uint32_t CCM_CBCMR_TRACE_CLK_SEL(std::uint32_t x) { return (x << CCM_CBCMR_TRACE_CLK_SEL_SHIFT) & CCM_CBCMR_TRACE_CLK_SEL_MASK; }
inline constexpr std::uint32_t CCM_CBCMR_PRE_PERIPH_CLK_SEL_SHIFT = 18u;
// Two bits, 19:18; CCM_CBCMR_PRE_PERIPH_CLK_SEL(3) gives 0xC0000.
inline constexpr std::uint32_t CCM_CBCMR_PRE_PERIPH_CLK_SEL_MASK = 0xC0000u;
constexpr std::uint32_t CCM_CBCMR_PRE_PERIPH_CLK_SEL(std::uint32_t x) { return (x << CCM_CBCMR_PRE_PERIPH_CLK_SEL_SHIFT) & CCM_CBCMR_PRE_PERIPH_CLK_SEL_MASK; }
inline constexpr std::uint32_t CCM_CBCMR_LCDIF_PODF_SHIFT = 23u;
// Three bits, 25:23, straddling the byte boundary at bit 24; CCM_CBCMR_LCDIF_PODF(5) gives
// 0x2800000.
inline constexpr std::uint32_t CCM_CBCMR_LCDIF_PODF_MASK = 0x3800000u;
constexpr std::uint32_t CCM_CBCMR_LCDIF_PODF(std::uint32_t x) { return (x << CCM_CBCMR_LCDIF_PODF_SHIFT) & CCM_CBCMR_LCDIF_PODF_MASK; }
inline constexpr std::uint32_t CCM_CBCMR_LPSPI_PODF_SHIFT = 26u;
// Three bits, 28:26, directly above LCDIF_PODF, so the two fields together span 28:23 with no gap.
inline constexpr std::uint32_t CCM_CBCMR_LPSPI_PODF_MASK = 0x1C000000u;
constexpr std::uint32_t CCM_CBCMR_LPSPI_PODF(std::uint32_t x) { return (x << CCM_CBCMR_LPSPI_PODF_SHIFT) & CCM_CBCMR_LPSPI_PODF_MASK; }

// CSCMR1
inline constexpr std::uint32_t CCM_CSCMR1_PERCLK_PODF_SHIFT = 0u;
// Six bits, 5:0, range 0 to 63, the widest field in CSCMR1.
inline constexpr std::uint32_t CCM_CSCMR1_PERCLK_PODF_MASK = 0x3Fu;
constexpr std::uint32_t CCM_CSCMR1_PERCLK_PODF(std::uint32_t x) { return (x << CCM_CSCMR1_PERCLK_PODF_SHIFT) & CCM_CSCMR1_PERCLK_PODF_MASK; }
inline constexpr std::uint32_t CCM_CSCMR1_PERCLK_CLK_SEL_SHIFT = 6u;
inline constexpr std::uint32_t CCM_CSCMR1_PERCLK_CLK_SEL_MASK = 0x40u;
constexpr std::uint32_t CCM_CSCMR1_PERCLK_CLK_SEL(std::uint32_t x) { return (x << CCM_CSCMR1_PERCLK_CLK_SEL_SHIFT) & CCM_CSCMR1_PERCLK_CLK_SEL_MASK; }
inline constexpr std::uint32_t CCM_CSCMR1_SAI1_CLK_SEL_SHIFT = 10u;
// The three SAI selectors are two bits each at 11:10, 13:12 and 15:14, so selector n (1 to 3)
// shifts by 8 + 2n; SAI2 with value 1 gives 0x1000.
inline constexpr std::uint32_t CCM_CSCMR1_SAI1_CLK_SEL_MASK = 0xC00u;
constexpr std::uint32_t CCM_CSCMR1_SAI1_CLK_SEL(std::uint32_t x) { return (x << CCM_CSCMR1_SAI1_CLK_SEL_SHIFT) & CCM_CSCMR1_SAI1_CLK_SEL_MASK; }
inline constexpr std::uint32_t CCM_CSCMR1_SAI2_CLK_SEL_SHIFT = 12u;
inline constexpr std::uint32_t CCM_CSCMR1_SAI2_CLK_SEL_MASK = 0x3000u;
constexpr std::uint32_t CCM_CSCMR1_SAI2_CLK_SEL(std::uint32_t x) { return (x << CCM_CSCMR1_SAI2_CLK_SEL_SHIFT) & CCM_CSCMR1_SAI2_CLK_SEL_MASK; }
inline constexpr std::uint32_t CCM_CSCMR1_SAI3_CLK_SEL_SHIFT = 14u;
inline constexpr std::uint32_t CCM_CSCMR1_SAI3_CLK_SEL_MASK = 0xC000u;
constexpr std::uint32_t CCM_CSCMR1_SAI3_CLK_SEL(std::uint32_t x) { return (x << CCM_CSCMR1_SAI3_CLK_SEL_SHIFT) & CCM_CSCMR1_SAI3_CLK_SEL_MASK; }
inline constexpr std::uint32_t CCM_CSCMR1_USDHC1_CLK_SEL_SHIFT = 16u;
inline constexpr std::uint32_t CCM_CSCMR1_USDHC1_CLK_SEL_MASK = 0x10000u;
// USDHC1 and USDHC2 selectors are single bits 16 and 17, and their PODF fields live in CSCDR1, not
// here.
constexpr std::uint32_t CCM_CSCMR1_USDHC1_CLK_SEL(std::uint32_t x) { return (x << CCM_CSCMR1_USDHC1_CLK_SEL_SHIFT) & CCM_CSCMR1_USDHC1_CLK_SEL_MASK; }
inline constexpr std::uint32_t CCM_CSCMR1_USDHC2_CLK_SEL_SHIFT = 17u;
inline constexpr std::uint32_t CCM_CSCMR1_USDHC2_CLK_SEL_MASK = 0x20000u;
constexpr std::uint32_t CCM_CSCMR1_USDHC2_CLK_SEL(std::uint32_t x) { return (x << CCM_CSCMR1_USDHC2_CLK_SEL_SHIFT) & CCM_CSCMR1_USDHC2_CLK_SEL_MASK; }
inline constexpr std::uint32_t CCM_CSCMR1_FLEXSPI_PODF_SHIFT = 23u;
inline constexpr std::uint32_t CCM_CSCMR1_FLEXSPI_PODF_MASK = 0x3800000u;
// Three bits, 25:23, the same position as LCDIF_PODF in CBCMR; the constants are distinct, so a
// decode must use the one matching the register read.
constexpr std::uint32_t CCM_CSCMR1_FLEXSPI_PODF(std::uint32_t x) { return (x << CCM_CSCMR1_FLEXSPI_PODF_SHIFT) & CCM_CSCMR1_FLEXSPI_PODF_MASK; }
inline constexpr std::uint32_t CCM_CSCMR1_FLEXSPI_CLK_SEL_SHIFT = 29u;
inline constexpr std::uint32_t CCM_CSCMR1_FLEXSPI_CLK_SEL_MASK = 0x60000000u;
// Two bits, 30:29; bit 31 of CSCMR1 has no constant here.
constexpr std::uint32_t CCM_CSCMR1_FLEXSPI_CLK_SEL(std::uint32_t x) { return (x << CCM_CSCMR1_FLEXSPI_CLK_SEL_SHIFT) & CCM_CSCMR1_FLEXSPI_CLK_SEL_MASK; }

// CSCMR2
inline constexpr std::uint32_t CCM_CSCMR2_CAN_CLK_PODF_SHIFT = 2u;
// Six bits starting at bit 2, 7:2, so the mask 0xFC does not begin at bit 0:
// CCM_CSCMR2_CAN_CLK_PODF(1) is 0x4, and decoding must shift right by 2 after masking.
inline constexpr std::uint32_t CCM_CSCMR2_CAN_CLK_PODF_MASK = 0xFCu;
constexpr std::uint32_t CCM_CSCMR2_CAN_CLK_PODF(std::uint32_t x) { return (x << CCM_CSCMR2_CAN_CLK_PODF_SHIFT) & CCM_CSCMR2_CAN_CLK_PODF_MASK; }
inline constexpr std::uint32_t CCM_CSCMR2_CAN_CLK_SEL_SHIFT = 8u;
inline constexpr std::uint32_t CCM_CSCMR2_CAN_CLK_SEL_MASK = 0x300u;
constexpr std::uint32_t CCM_CSCMR2_CAN_CLK_SEL(std::uint32_t x) { return (x << CCM_CSCMR2_CAN_CLK_SEL_SHIFT) & CCM_CSCMR2_CAN_CLK_SEL_MASK; }
inline constexpr std::uint32_t CCM_CSCMR2_FLEXIO2_CLK_SEL_SHIFT = 19u;
inline constexpr std::uint32_t CCM_CSCMR2_FLEXIO2_CLK_SEL_MASK = 0x180000u;
// Two bits, 20:19; CCM_CSCMR2_FLEXIO2_CLK_SEL(2) gives 0x100000.
constexpr std::uint32_t CCM_CSCMR2_FLEXIO2_CLK_SEL(std::uint32_t x) { return (x << CCM_CSCMR2_FLEXIO2_CLK_SEL_SHIFT) & CCM_CSCMR2_FLEXIO2_CLK_SEL_MASK; }

// CSCDR1
inline constexpr std::uint32_t CCM_CSCDR1_UART_CLK_PODF_SHIFT = 0u;
// Six bits, 5:0, the same layout as PERCLK_PODF in CSCMR1, with the one-bit UART_CLK_SEL directly
// above at bit 6 just as PERCLK_CLK_SEL is.
inline constexpr std::uint32_t CCM_CSCDR1_UART_CLK_PODF_MASK = 0x3Fu;
constexpr std::uint32_t CCM_CSCDR1_UART_CLK_PODF(std::uint32_t x) { return (x << CCM_CSCDR1_UART_CLK_PODF_SHIFT) & CCM_CSCDR1_UART_CLK_PODF_MASK; }
inline constexpr std::uint32_t CCM_CSCDR1_UART_CLK_SEL_SHIFT = 6u;
inline constexpr std::uint32_t CCM_CSCDR1_UART_CLK_SEL_MASK = 0x40u;
constexpr std::uint32_t CCM_CSCDR1_UART_CLK_SEL(std::uint32_t x) { return (x << CCM_CSCDR1_UART_CLK_SEL_SHIFT) & CCM_CSCDR1_UART_CLK_SEL_MASK; }
inline constexpr std::uint32_t CCM_CSCDR1_USDHC1_PODF_SHIFT = 11u;
inline constexpr std::uint32_t CCM_CSCDR1_USDHC1_PODF_MASK = 0x3800u;
// Three bits, 13:11; USDHC2_PODF has the same width at 18:16, leaving bits 15:14 between them
// without a constant.
constexpr std::uint32_t CCM_CSCDR1_USDHC1_PODF(std::uint32_t x) { return (x << CCM_CSCDR1_USDHC1_PODF_SHIFT) & CCM_CSCDR1_USDHC1_PODF_MASK; }
inline constexpr std::uint32_t CCM_CSCDR1_USDHC2_PODF_SHIFT = 16u;
inline constexpr std::uint32_t CCM_CSCDR1_USDHC2_PODF_MASK = 0x70000u;
constexpr std::uint32_t CCM_CSCDR1_USDHC2_PODF(std::uint32_t x) { return (x << CCM_CSCDR1_USDHC2_PODF_SHIFT) & CCM_CSCDR1_USDHC2_PODF_MASK; }
inline constexpr std::uint32_t CCM_CSCDR1_TRACE_PODF_SHIFT = 25u;
// Two bits, 26:25, narrower than the other PODF fields in CSCDR1; CCM_CSCDR1_TRACE_PODF(4) gives
// 0.
inline constexpr std::uint32_t CCM_CSCDR1_TRACE_PODF_MASK = 0x6000000u;
constexpr std::uint32_t CCM_CSCDR1_TRACE_PODF(std::uint32_t x) { return (x << CCM_CSCDR1_TRACE_PODF_SHIFT) & CCM_CSCDR1_TRACE_PODF_MASK; }

// CS1CDR
inline constexpr std::uint32_t CCM_CS1CDR_SAI1_CLK_PODF_SHIFT = 0u;
// CS1CDR packs three clock paths: SAI1 in 8:0 (PODF six bits, PRED three), SAI3 in 24:16 with the
// same split, and FLEXIO2 split across PRED at 11:9 and PODF at 27:25.
inline constexpr std::uint32_t CCM_CS1CDR_SAI1_CLK_PODF_MASK = 0x3Fu;
constexpr std::uint32_t CCM_CS1CDR_SAI1_CLK_PODF(std::uint32_t x) { return (x << CCM_CS1CDR_SAI1_CLK_PODF_SHIFT) & CCM_CS1CDR_SAI1_CLK_PODF_MASK; }
inline constexpr std::uint32_t CCM_CS1CDR_SAI1_CLK_PRED_SHIFT = 6u;
inline constexpr std::uint32_t CCM_CS1CDR_SAI1_CLK_PRED_MASK = 0x1C0u;
constexpr std::uint32_t CCM_CS1CDR_SAI1_CLK_PRED(std::uint32_t x) { return (x << CCM_CS1CDR_SAI1_CLK_PRED_SHIFT) & CCM_CS1CDR_SAI1_CLK_PRED_MASK; }
inline constexpr std::uint32_t CCM_CS1CDR_FLEXIO2_CLK_PRED_SHIFT = 9u;
inline constexpr std::uint32_t CCM_CS1CDR_FLEXIO2_CLK_PRED_MASK = 0xE00u;
// FLEXIO2's PRED here and its PODF at 27:25 are far apart, so changing both in one
// read-modify-write clears 0xE00 | 0xE000000 = 0xE000E00.
constexpr std::uint32_t CCM_CS1CDR_FLEXIO2_CLK_PRED(std::uint32_t x) { return (x << CCM_CS1CDR_FLEXIO2_CLK_PRED_SHIFT) & CCM_CS1CDR_FLEXIO2_CLK_PRED_MASK; }
inline constexpr std::uint32_t CCM_CS1CDR_SAI3_CLK_PODF_SHIFT = 16u;
// SAI3_CLK_PODF sits exactly 16 bits above SAI1_CLK_PODF, so the SAI3 masks equal the SAI1 masks
// shifted left by 16: 0x3F << 16 = 0x3F0000 and 0x1C0 << 16 = 0x1C00000.
inline constexpr std::uint32_t CCM_CS1CDR_SAI3_CLK_PODF_MASK = 0x3F0000u;
constexpr std::uint32_t CCM_CS1CDR_SAI3_CLK_PODF(std::uint32_t x) { return (x << CCM_CS1CDR_SAI3_CLK_PODF_SHIFT) & CCM_CS1CDR_SAI3_CLK_PODF_MASK; }
inline constexpr std::uint32_t CCM_CS1CDR_SAI3_CLK_PRED_SHIFT = 22u;
inline constexpr std::uint32_t CCM_CS1CDR_SAI3_CLK_PRED_MASK = 0x1C00000u;
constexpr std::uint32_t CCM_CS1CDR_SAI3_CLK_PRED(std::uint32_t x) { return (x << CCM_CS1CDR_SAI3_CLK_PRED_SHIFT) & CCM_CS1CDR_SAI3_CLK_PRED_MASK; }
inline constexpr std::uint32_t CCM_CS1CDR_FLEXIO2_CLK_PODF_SHIFT = 25u;
inline constexpr std::uint32_t CCM_CS1CDR_FLEXIO2_CLK_PODF_MASK = 0xE000000u;
constexpr std::uint32_t CCM_CS1CDR_FLEXIO2_CLK_PODF(std::uint32_t x) { return (x << CCM_CS1CDR_FLEXIO2_CLK_PODF_SHIFT) & CCM_CS1CDR_FLEXIO2_CLK_PODF_MASK; }

// CS2CDR
inline constexpr std::uint32_t CCM_CS2CDR_SAI2_CLK_PODF_SHIFT = 0u;
// CS2CDR holds SAI2 alone, with PODF at 5:0 and PRED at 8:6, the same bit positions as SAI1 in
// CS1CDR, so the numeric masks match between the two.
inline constexpr std::uint32_t CCM_CS2CDR_SAI2_CLK_PODF_MASK = 0x3Fu;
constexpr std::uint32_t CCM_CS2CDR_SAI2_CLK_PODF(std::uint32_t x) { return (x << CCM_CS2CDR_SAI2_CLK_PODF_SHIFT) & CCM_CS2CDR_SAI2_CLK_PODF_MASK; }
inline constexpr std::uint32_t CCM_CS2CDR_SAI2_CLK_PRED_SHIFT = 6u;
inline constexpr std::uint32_t CCM_CS2CDR_SAI2_CLK_PRED_MASK = 0x1C0u;
constexpr std::uint32_t CCM_CS2CDR_SAI2_CLK_PRED(std::uint32_t x) { return (x << CCM_CS2CDR_SAI2_CLK_PRED_SHIFT) & CCM_CS2CDR_SAI2_CLK_PRED_MASK; }

// CDCDR
inline constexpr std::uint32_t CCM_CDCDR_FLEXIO1_CLK_SEL_SHIFT = 7u;
// CDCDR carries two triplets of SEL, PODF and PRED: FLEXIO1 at 8:7, 11:9 and 14:12, and SPDIF0 at
// 21:20, 24:22 and 27:25, each field directly above the previous within its triplet.
inline constexpr std::uint32_t CCM_CDCDR_FLEXIO1_CLK_SEL_MASK = 0x180u;
constexpr std::uint32_t CCM_CDCDR_FLEXIO1_CLK_SEL(std::uint32_t x) { return (x << CCM_CDCDR_FLEXIO1_CLK_SEL_SHIFT) & CCM_CDCDR_FLEXIO1_CLK_SEL_MASK; }
inline constexpr std::uint32_t CCM_CDCDR_FLEXIO1_CLK_PODF_SHIFT = 9u;
inline constexpr std::uint32_t CCM_CDCDR_FLEXIO1_CLK_PODF_MASK = 0xE00u;
constexpr std::uint32_t CCM_CDCDR_FLEXIO1_CLK_PODF(std::uint32_t x) { return (x << CCM_CDCDR_FLEXIO1_CLK_PODF_SHIFT) & CCM_CDCDR_FLEXIO1_CLK_PODF_MASK; }
inline constexpr std::uint32_t CCM_CDCDR_FLEXIO1_CLK_PRED_SHIFT = 12u;
inline constexpr std::uint32_t CCM_CDCDR_FLEXIO1_CLK_PRED_MASK = 0x7000u;
// Three bits, 14:12; CCM_CDCDR_FLEXIO1_CLK_PRED(7) gives 0x7000.
constexpr std::uint32_t CCM_CDCDR_FLEXIO1_CLK_PRED(std::uint32_t x) { return (x << CCM_CDCDR_FLEXIO1_CLK_PRED_SHIFT) & CCM_CDCDR_FLEXIO1_CLK_PRED_MASK; }
inline constexpr std::uint32_t CCM_CDCDR_SPDIF0_CLK_SEL_SHIFT = 20u;
inline constexpr std::uint32_t CCM_CDCDR_SPDIF0_CLK_SEL_MASK = 0x300000u;
constexpr std::uint32_t CCM_CDCDR_SPDIF0_CLK_SEL(std::uint32_t x) { return (x << CCM_CDCDR_SPDIF0_CLK_SEL_SHIFT) & CCM_CDCDR_SPDIF0_CLK_SEL_MASK; }
inline constexpr std::uint32_t CCM_CDCDR_SPDIF0_CLK_PODF_SHIFT = 22u;
inline constexpr std::uint32_t CCM_CDCDR_SPDIF0_CLK_PODF_MASK = 0x1C00000u;
constexpr std::uint32_t CCM_CDCDR_SPDIF0_CLK_PODF(std::uint32_t x) { return (x << CCM_CDCDR_SPDIF0_CLK_PODF_SHIFT) & CCM_CDCDR_SPDIF0_CLK_PODF_MASK; }
inline constexpr std::uint32_t CCM_CDCDR_SPDIF0_CLK_PRED_SHIFT = 25u;
// SPDIF0_CLK_PRED ends at bit 27; bits 31:28 of CDCDR have no constant.
inline constexpr std::uint32_t CCM_CDCDR_SPDIF0_CLK_PRED_MASK = 0xE000000u;
constexpr std::uint32_t CCM_CDCDR_SPDIF0_CLK_PRED(std::uint32_t x) { return (x << CCM_CDCDR_SPDIF0_CLK_PRED_SHIFT) & CCM_CDCDR_SPDIF0_CLK_PRED_MASK; }

// CSCDR2
inline constexpr std::uint32_t CCM_CSCDR2_LCDIF_CLK_SEL_SHIFT = 9u;
// Three bits, 11:9; LCDIF_PRED at 14:12 and LCDIF_PRE_CLK_SEL at 17:15 follow with no gaps, so the
// three LCDIF fields cover 17:9.
inline constexpr std::uint32_t CCM_CSCDR2_LCDIF_CLK_SEL_MASK = 0xE00u;
constexpr std::uint32_t CCM_CSCDR2_LCDIF_CLK_SEL(std::uint32_t x) { return (x << CCM_CSCDR2_LCDIF_CLK_SEL_SHIFT) & CCM_CSCDR2_LCDIF_CLK_SEL_MASK; }
inline constexpr std::uint32_t CCM_CSCDR2_LCDIF_PRED_SHIFT = 12u;
inline constexpr std::uint32_t CCM_CSCDR2_LCDIF_PRED_MASK = 0x7000u;
constexpr std::uint32_t CCM_CSCDR2_LCDIF_PRED(std::uint32_t x) { return (x << CCM_CSCDR2_LCDIF_PRED_SHIFT) & CCM_CSCDR2_LCDIF_PRED_MASK; }
inline constexpr std::uint32_t CCM_CSCDR2_LCDIF_PRE_CLK_SEL_SHIFT = 15u;
inline constexpr std::uint32_t CCM_CSCDR2_LCDIF_PRE_CLK_SEL_MASK = 0x38000u;
constexpr std::uint32_t CCM_CSCDR2_LCDIF_PRE_CLK_SEL(std::uint32_t x) { return (x << CCM_CSCDR2_LCDIF_PRE_CLK_SEL_SHIFT) & CCM_CSCDR2_LCDIF_PRE_CLK_SEL_MASK; }
inline constexpr std::uint32_t CCM_CSCDR2_LPI2C_CLK_SEL_SHIFT = 18u;
inline constexpr std::uint32_t CCM_CSCDR2_LPI2C_CLK_SEL_MASK = 0x40000u;
constexpr std::uint32_t CCM_CSCDR2_LPI2C_CLK_SEL(std::uint32_t x) { return (x << CCM_CSCDR2_LPI2C_CLK_SEL_SHIFT) & CCM_CSCDR2_LPI2C_CLK_SEL_MASK; }
inline constexpr std::uint32_t CCM_CSCDR2_LPI2C_CLK_PODF_SHIFT = 19u;
// Six bits, 24:19, range 0 to 63; CCM_CSCDR2_LPI2C_CLK_PODF(63) gives 0x1F80000 and 64 gives 0.
inline constexpr std::uint32_t CCM_CSCDR2_LPI2C_CLK_PODF_MASK = 0x1F80000u;
constexpr std::uint32_t CCM_CSCDR2_LPI2C_CLK_PODF(std::uint32_t x) { return (x << CCM_CSCDR2_LPI2C_CLK_PODF_SHIFT) & CCM_CSCDR2_LPI2C_CLK_PODF_MASK; }

// CSCDR3
inline constexpr std::uint32_t CCM_CSCDR3_CSI_CLK_SEL_SHIFT = 9u;
// Two bits, 10:9, with CSI_PODF three bits directly above at 13:11.
inline constexpr std::uint32_t CCM_CSCDR3_CSI_CLK_SEL_MASK = 0x600u;
constexpr std::uint32_t CCM_CSCDR3_CSI_CLK_SEL(std::uint32_t x) { return (x << CCM_CSCDR3_CSI_CLK_SEL_SHIFT) & CCM_CSCDR3_CSI_CLK_SEL_MASK; }
inline constexpr std::uint32_t CCM_CSCDR3_CSI_PODF_SHIFT = 11u;
inline constexpr std::uint32_t CCM_CSCDR3_CSI_PODF_MASK = 0x3800u;
constexpr std::uint32_t CCM_CSCDR3_CSI_PODF(std::uint32_t x) { return (x << CCM_CSCDR3_CSI_PODF_SHIFT) & CCM_CSCDR3_CSI_PODF_MASK; }

// CDHIPR (read-only, 1 = handshake in progress)
inline constexpr std::uint32_t CCM_CDHIPR_SEMC_PODF_BUSY_SHIFT = 0u;
// A caller that changed several fields can wait on all their handshakes at once by ORing masks,
// e.g. SEMC and AHB give 0x3, and polling until the register read ANDed with that value is 0.
inline constexpr std::uint32_t CCM_CDHIPR_SEMC_PODF_BUSY_MASK = 0x1u;
constexpr std::uint32_t CCM_CDHIPR_SEMC_PODF_BUSY(std::uint32_t x) { return (x << CCM_CDHIPR_SEMC_PODF_BUSY_SHIFT) & CCM_CDHIPR_SEMC_PODF_BUSY_MASK; }
inline constexpr std::uint32_t CCM_CDHIPR_AHB_PODF_BUSY_SHIFT = 1u;
inline constexpr std::uint32_t CCM_CDHIPR_AHB_PODF_BUSY_MASK = 0x2u;
constexpr std::uint32_t CCM_CDHIPR_AHB_PODF_BUSY(std::uint32_t x) { return (x << CCM_CDHIPR_AHB_PODF_BUSY_SHIFT) & CCM_CDHIPR_AHB_PODF_BUSY_MASK; }
inline constexpr std::uint32_t CCM_CDHIPR_PERIPH2_CLK_SEL_BUSY_SHIFT = 3u;
inline constexpr std::uint32_t CCM_CDHIPR_PERIPH2_CLK_SEL_BUSY_MASK = 0x8u;
// The busy bits sit at 0, 1, 3, 5 and 16, not contiguous, so a loop over bit positions cannot
// derive them and the named masks are needed.
constexpr std::uint32_t CCM_CDHIPR_PERIPH2_CLK_SEL_BUSY(std::uint32_t x) { return (x << CCM_CDHIPR_PERIPH2_CLK_SEL_BUSY_SHIFT) & CCM_CDHIPR_PERIPH2_CLK_SEL_BUSY_MASK; }
inline constexpr std::uint32_t CCM_CDHIPR_PERIPH_CLK_SEL_BUSY_SHIFT = 5u;
inline constexpr std::uint32_t CCM_CDHIPR_PERIPH_CLK_SEL_BUSY_MASK = 0x20u;
constexpr std::uint32_t CCM_CDHIPR_PERIPH_CLK_SEL_BUSY(std::uint32_t x) { return (x << CCM_CDHIPR_PERIPH_CLK_SEL_BUSY_SHIFT) & CCM_CDHIPR_PERIPH_CLK_SEL_BUSY_MASK; }
inline constexpr std::uint32_t CCM_CDHIPR_ARM_PODF_BUSY_SHIFT = 16u;
// Bit 16, apart from the other busy flags; the ORed mask of all five is 0x1002B.
inline constexpr std::uint32_t CCM_CDHIPR_ARM_PODF_BUSY_MASK = 0x10000u;
constexpr std::uint32_t CCM_CDHIPR_ARM_PODF_BUSY(std::uint32_t x) { return (x << CCM_CDHIPR_ARM_PODF_BUSY_SHIFT) & CCM_CDHIPR_ARM_PODF_BUSY_MASK; }

// CLPCR
inline constexpr std::uint32_t CCM_CLPCR_LPM_SHIFT = 0u;
inline constexpr std::uint32_t CCM_CLPCR_LPM_MASK = 0x3u;
// Two bits, 1:0, values 0 to 3; CCM_CLPCR_LPM(4) gives 0.
constexpr std::uint32_t CCM_CLPCR_LPM(std::uint32_t x) { return (x << CCM_CLPCR_LPM_SHIFT) & CCM_CLPCR_LPM_MASK; }

// CCOSR
inline constexpr std::uint32_t CCM_CCOSR_CLKO1_SEL_SHIFT = 0u;
// CCOSR holds two output groups: CLKO1 with SEL 3:0, DIV 6:4 and EN 7, and CLKO2 with SEL 20:16,
// DIV 23:21 and EN 24; CLKO2_SEL is five bits where CLKO1_SEL is four.
inline constexpr std::uint32_t CCM_CCOSR_CLKO1_SEL_MASK = 0xFu;
constexpr std::uint32_t CCM_CCOSR_CLKO1_SEL(std::uint32_t x) { return (x << CCM_CCOSR_CLKO1_SEL_SHIFT) & CCM_CCOSR_CLKO1_SEL_MASK; }
inline constexpr std::uint32_t CCM_CCOSR_CLKO1_DIV_SHIFT = 4u;
inline constexpr std::uint32_t CCM_CCOSR_CLKO1_DIV_MASK = 0x70u;
constexpr std::uint32_t CCM_CCOSR_CLKO1_DIV(std::uint32_t x) { return (x << CCM_CCOSR_CLKO1_DIV_SHIFT) & CCM_CCOSR_CLKO1_DIV_MASK; }
inline constexpr std::uint32_t CCM_CCOSR_CLKO1_EN_SHIFT = 7u;
inline constexpr std::uint32_t CCM_CCOSR_CLKO1_EN_MASK = 0x80u;
// Setting CLKO1 with SEL 5, DIV 2 and EN in one write is CCM_CCOSR_CLKO1_SEL(5) |
// CCM_CCOSR_CLKO1_DIV(2) | CCM_CCOSR_CLKO1_EN(1) = 0x5 | 0x20 | 0x80 = 0xA5.
constexpr std::uint32_t CCM_CCOSR_CLKO1_EN(std::uint32_t x) { return (x << CCM_CCOSR_CLKO1_EN_SHIFT) & CCM_CCOSR_CLKO1_EN_MASK; }
inline constexpr std::uint32_t CCM_CCOSR_CLK_OUT_SEL_SHIFT = 8u;
inline constexpr std::uint32_t CCM_CCOSR_CLK_OUT_SEL_MASK = 0x100u;
// One bit, 8, between the two output groups.
constexpr std::uint32_t CCM_CCOSR_CLK_OUT_SEL(std::uint32_t x) { return (x << CCM_CCOSR_CLK_OUT_SEL_SHIFT) & CCM_CCOSR_CLK_OUT_SEL_MASK; }
inline constexpr std::uint32_t CCM_CCOSR_CLKO2_SEL_SHIFT = 16u;
inline constexpr std::uint32_t CCM_CCOSR_CLKO2_SEL_MASK = 0x1F0000u;
// Five bits, 20:16, range 0 to 31; CCM_CCOSR_CLKO2_SEL(0x20) gives 0.
constexpr std::uint32_t CCM_CCOSR_CLKO2_SEL(std::uint32_t x) { return (x << CCM_CCOSR_CLKO2_SEL_SHIFT) & CCM_CCOSR_CLKO2_SEL_MASK; }
inline constexpr std::uint32_t CCM_CCOSR_CLKO2_DIV_SHIFT = 21u;
inline constexpr std::uint32_t CCM_CCOSR_CLKO2_DIV_MASK = 0xE00000u;
constexpr std::uint32_t CCM_CCOSR_CLKO2_DIV(std::uint32_t x) { return (x << CCM_CCOSR_CLKO2_DIV_SHIFT) & CCM_CCOSR_CLKO2_DIV_MASK; }
inline constexpr std::uint32_t CCM_CCOSR_CLKO2_EN_SHIFT = 24u;
inline constexpr std::uint32_t CCM_CCOSR_CLKO2_EN_MASK = 0x1000000u;
constexpr std::uint32_t CCM_CCOSR_CLKO2_EN(std::uint32_t x) { return (x << CCM_CCOSR_CLKO2_EN_SHIFT) & CCM_CCOSR_CLKO2_EN_MASK; }

// CCGR0..CCGR6: gate k at bits 2k+1:2k (0 off, 1 on in run mode, 3 on except in stop mode)
inline constexpr std::uint32_t CCM_CCGR_CG0_SHIFT = 0u;
// Gate k uses SHIFT 2k and MASK 3 << 2k, so the sixteen gates fill all 32 bits of a CCGR register;
// CG5(3) gives 0xC00 and CG5(1) gives 0x400.
inline constexpr std::uint32_t CCM_CCGR_CG0_MASK = 0x3u;
constexpr std::uint32_t CCM_CCGR_CG0(std::uint32_t x) { return (x << CCM_CCGR_CG0_SHIFT) & CCM_CCGR_CG0_MASK; }
inline constexpr std::uint32_t CCM_CCGR_CG1_SHIFT = 2u;
inline constexpr std::uint32_t CCM_CCGR_CG1_MASK = 0xCu;
constexpr std::uint32_t CCM_CCGR_CG1(std::uint32_t x) { return (x << CCM_CCGR_CG1_SHIFT) & CCM_CCGR_CG1_MASK; }
inline constexpr std::uint32_t CCM_CCGR_CG2_SHIFT = 4u;
inline constexpr std::uint32_t CCM_CCGR_CG2_MASK = 0x30u;
constexpr std::uint32_t CCM_CCGR_CG2(std::uint32_t x) { return (x << CCM_CCGR_CG2_SHIFT) & CCM_CCGR_CG2_MASK; }
inline constexpr std::uint32_t CCM_CCGR_CG3_SHIFT = 6u;
inline constexpr std::uint32_t CCM_CCGR_CG3_MASK = 0xC0u;
constexpr std::uint32_t CCM_CCGR_CG3(std::uint32_t x) { return (x << CCM_CCGR_CG3_SHIFT) & CCM_CCGR_CG3_MASK; }
inline constexpr std::uint32_t CCM_CCGR_CG4_SHIFT = 8u;
inline constexpr std::uint32_t CCM_CCGR_CG4_MASK = 0x300u;
constexpr std::uint32_t CCM_CCGR_CG4(std::uint32_t x) { return (x << CCM_CCGR_CG4_SHIFT) & CCM_CCGR_CG4_MASK; }
inline constexpr std::uint32_t CCM_CCGR_CG5_SHIFT = 10u;
inline constexpr std::uint32_t CCM_CCGR_CG5_MASK = 0xC00u;
constexpr std::uint32_t CCM_CCGR_CG5(std::uint32_t x) { return (x << CCM_CCGR_CG5_SHIFT) & CCM_CCGR_CG5_MASK; }
inline constexpr std::uint32_t CCM_CCGR_CG6_SHIFT = 12u;
inline constexpr std::uint32_t CCM_CCGR_CG6_MASK = 0x3000u;
// Setting one gate to 3 is (reg & ~MASK) | MASK, since CGk(3) equals MASK; for CG6 that ORs in
// 0x3000.
constexpr std::uint32_t CCM_CCGR_CG6(std::uint32_t x) { return (x << CCM_CCGR_CG6_SHIFT) & CCM_CCGR_CG6_MASK; }
inline constexpr std::uint32_t CCM_CCGR_CG7_SHIFT = 14u;
inline constexpr std::uint32_t CCM_CCGR_CG7_MASK = 0xC000u;
constexpr std::uint32_t CCM_CCGR_CG7(std::uint32_t x) { return (x << CCM_CCGR_CG7_SHIFT) & CCM_CCGR_CG7_MASK; }
inline constexpr std::uint32_t CCM_CCGR_CG8_SHIFT = 16u;
inline constexpr std::uint32_t CCM_CCGR_CG8_MASK = 0x30000u;
constexpr std::uint32_t CCM_CCGR_CG8(std::uint32_t x) { return (x << CCM_CCGR_CG8_SHIFT) & CCM_CCGR_CG8_MASK; }
inline constexpr std::uint32_t CCM_CCGR_CG9_SHIFT = 18u;
inline constexpr std::uint32_t CCM_CCGR_CG9_MASK = 0xC0000u;
constexpr std::uint32_t CCM_CCGR_CG9(std::uint32_t x) { return (x << CCM_CCGR_CG9_SHIFT) & CCM_CCGR_CG9_MASK; }
inline constexpr std::uint32_t CCM_CCGR_CG10_SHIFT = 20u;
inline constexpr std::uint32_t CCM_CCGR_CG10_MASK = 0x300000u;
constexpr std::uint32_t CCM_CCGR_CG10(std::uint32_t x) { return (x << CCM_CCGR_CG10_SHIFT) & CCM_CCGR_CG10_MASK; }
inline constexpr std::uint32_t CCM_CCGR_CG11_SHIFT = 22u;
inline constexpr std::uint32_t CCM_CCGR_CG11_MASK = 0xC00000u;
constexpr std::uint32_t CCM_CCGR_CG11(std::uint32_t x) { return (x << CCM_CCGR_CG11_SHIFT) & CCM_CCGR_CG11_MASK; }
inline constexpr std::uint32_t CCM_CCGR_CG12_SHIFT = 24u;
inline constexpr std::uint32_t CCM_CCGR_CG12_MASK = 0x3000000u;
constexpr std::uint32_t CCM_CCGR_CG12(std::uint32_t x) { return (x << CCM_CCGR_CG12_SHIFT) & CCM_CCGR_CG12_MASK; }
inline constexpr std::uint32_t CCM_CCGR_CG13_SHIFT = 26u;
inline constexpr std::uint32_t CCM_CCGR_CG13_MASK = 0xC000000u;
constexpr std::uint32_t CCM_CCGR_CG13(std::uint32_t x) { return (x << CCM_CCGR_CG13_SHIFT) & CCM_CCGR_CG13_MASK; }
inline constexpr std::uint32_t CCM_CCGR_CG14_SHIFT = 28u;
inline constexpr std::uint32_t CCM_CCGR_CG14_MASK = 0x30000000u;
constexpr std::uint32_t CCM_CCGR_CG14(std::uint32_t x) { return (x << CCM_CCGR_CG14_SHIFT) & CCM_CCGR_CG14_MASK; }
inline constexpr std::uint32_t CCM_CCGR_CG15_SHIFT = 30u;
inline constexpr std::uint32_t CCM_CCGR_CG15_MASK = 0xC0000000u;
// Gate 15 is the top pair, 31:30, so CCM_CCGR_CG15(3) = 0xC0000000; the shift stays below 32, so
// the unsigned shift is defined for every x.
constexpr std::uint32_t CCM_CCGR_CG15(std::uint32_t x) { return (x << CCM_CCGR_CG15_SHIFT) & CCM_CCGR_CG15_MASK; }

// CMEOR
inline constexpr std::uint32_t CCM_CMEOR_MOD_EN_OV_GPT_SHIFT = 5u;
// CMEOR defines six single-bit fields at 5, 6, 7, 9, 28 and 30; bits between them have no constant
// here.
inline constexpr std::uint32_t CCM_CMEOR_MOD_EN_OV_GPT_MASK = 0x20u;
constexpr std::uint32_t CCM_CMEOR_MOD_EN_OV_GPT(std::uint32_t x) { return (x << CCM_CMEOR_MOD_EN_OV_GPT_SHIFT) & CCM_CMEOR_MOD_EN_OV_GPT_MASK; }
inline constexpr std::uint32_t CCM_CMEOR_MOD_EN_OV_PIT_SHIFT = 6u;
inline constexpr std::uint32_t CCM_CMEOR_MOD_EN_OV_PIT_MASK = 0x40u;
constexpr std::uint32_t CCM_CMEOR_MOD_EN_OV_PIT(std::uint32_t x) { return (x << CCM_CMEOR_MOD_EN_OV_PIT_SHIFT) & CCM_CMEOR_MOD_EN_OV_PIT_MASK; }
inline constexpr std::uint32_t CCM_CMEOR_MOD_EN_OV_USDHC_SHIFT = 7u;
inline constexpr std::uint32_t CCM_CMEOR_MOD_EN_OV_USDHC_MASK = 0x80u;
constexpr std::uint32_t CCM_CMEOR_MOD_EN_OV_USDHC(std::uint32_t x) { return (x << CCM_CMEOR_MOD_EN_OV_USDHC_SHIFT) & CCM_CMEOR_MOD_EN_OV_USDHC_MASK; }
inline constexpr std::uint32_t CCM_CMEOR_MOD_EN_OV_TRNG_SHIFT = 9u;
inline constexpr std::uint32_t CCM_CMEOR_MOD_EN_OV_TRNG_MASK = 0x200u;
constexpr std::uint32_t CCM_CMEOR_MOD_EN_OV_TRNG(std::uint32_t x) { return (x << CCM_CMEOR_MOD_EN_OV_TRNG_SHIFT) & CCM_CMEOR_MOD_EN_OV_TRNG_MASK; }
inline constexpr std::uint32_t CCM_CMEOR_MOD_EN_OV_CAN2_CPI_SHIFT = 28u;
inline constexpr std::uint32_t CCM_CMEOR_MOD_EN_OV_CAN2_CPI_MASK = 0x10000000u;
constexpr std::uint32_t CCM_CMEOR_MOD_EN_OV_CAN2_CPI(std::uint32_t x) { return (x << CCM_CMEOR_MOD_EN_OV_CAN2_CPI_SHIFT) & CCM_CMEOR_MOD_EN_OV_CAN2_CPI_MASK; }
inline constexpr std::uint32_t CCM_CMEOR_MOD_EN_OV_CAN1_CPI_SHIFT = 30u;
inline constexpr std::uint32_t CCM_CMEOR_MOD_EN_OV_CAN1_CPI_MASK = 0x40000000u;
// Bit 30; the CAN1 flag sits two bits above the CAN2 flag at 28, so ORing both gives 0x50000000.
constexpr std::uint32_t CCM_CMEOR_MOD_EN_OV_CAN1_CPI(std::uint32_t x) { return (x << CCM_CMEOR_MOD_EN_OV_CAN1_CPI_SHIFT) & CCM_CMEOR_MOD_EN_OV_CAN1_CPI_MASK; }
