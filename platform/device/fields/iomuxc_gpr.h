// General-purpose registers of the pin multiplexer (IOMUXC_GPR): base addresses and register fields
// (masks, shifts, field functions), constants only, so that code which decodes register values
// shares them without the register types.
#pragma once

#include <cstdint>

// The GPR fields below are bit positions within one 32-bit register value, and none of them
// depends on this base.
inline constexpr std::uint32_t IOMUXC_GPR_BASE = 0x400AC000u;

// GPR1
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_SAI1_MCLK1_SEL_SHIFT = 0u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_SAI1_MCLK1_SEL_MASK = 0x7u;
// GPR1 packs three SAI1 clock selectors. MCLK1_SEL and MCLK2_SEL are 3 bits each (0..2 and 3..5),
// and MCLK3_SEL is 2 bits (6..7). SAI1_MCLK2_SEL(4) is 0x20, and SAI1_MCLK1_SEL(8) drops to 0.
constexpr std::uint32_t IOMUXC_GPR_GPR1_SAI1_MCLK1_SEL(std::uint32_t x) { return (x << IOMUXC_GPR_GPR1_SAI1_MCLK1_SEL_SHIFT) & IOMUXC_GPR_GPR1_SAI1_MCLK1_SEL_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_SAI1_MCLK2_SEL_SHIFT = 3u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_SAI1_MCLK2_SEL_MASK = 0x38u;
constexpr std::uint32_t IOMUXC_GPR_GPR1_SAI1_MCLK2_SEL(std::uint32_t x) { return (x << IOMUXC_GPR_GPR1_SAI1_MCLK2_SEL_SHIFT) & IOMUXC_GPR_GPR1_SAI1_MCLK2_SEL_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_SAI1_MCLK3_SEL_SHIFT = 6u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_SAI1_MCLK3_SEL_MASK = 0xC0u;
constexpr std::uint32_t IOMUXC_GPR_GPR1_SAI1_MCLK3_SEL(std::uint32_t x) { return (x << IOMUXC_GPR_GPR1_SAI1_MCLK3_SEL_SHIFT) & IOMUXC_GPR_GPR1_SAI1_MCLK3_SEL_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_SAI2_MCLK3_SEL_SHIFT = 8u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_SAI2_MCLK3_SEL_MASK = 0x300u;
// SAI2 and SAI3 have only an MCLK3 selector, 2 bits each at 8..9 and 10..11. SAI3_MCLK3_SEL(3) is
// 0xC00, and SAI3_MCLK3_SEL(4) is 0.
constexpr std::uint32_t IOMUXC_GPR_GPR1_SAI2_MCLK3_SEL(std::uint32_t x) { return (x << IOMUXC_GPR_GPR1_SAI2_MCLK3_SEL_SHIFT) & IOMUXC_GPR_GPR1_SAI2_MCLK3_SEL_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_SAI3_MCLK3_SEL_SHIFT = 10u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_SAI3_MCLK3_SEL_MASK = 0xC00u;
constexpr std::uint32_t IOMUXC_GPR_GPR1_SAI3_MCLK3_SEL(std::uint32_t x) { return (x << IOMUXC_GPR_GPR1_SAI3_MCLK3_SEL_SHIFT) & IOMUXC_GPR_GPR1_SAI3_MCLK3_SEL_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_GINT_SHIFT = 12u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_GINT_MASK = 0x1000u;
// From GINT on, each GPR1 field is a single bit. Its function returns the mask for an odd argument
// and 0 for an even one, and a bit is tested with (reg & MASK) != 0.
constexpr std::uint32_t IOMUXC_GPR_GPR1_GINT(std::uint32_t x) { return (x << IOMUXC_GPR_GPR1_GINT_SHIFT) & IOMUXC_GPR_GPR1_GINT_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_ENET1_CLK_SEL_SHIFT = 13u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_ENET1_CLK_SEL_MASK = 0x2000u;
constexpr std::uint32_t IOMUXC_GPR_GPR1_ENET1_CLK_SEL(std::uint32_t x) { return (x << IOMUXC_GPR_GPR1_ENET1_CLK_SEL_SHIFT) & IOMUXC_GPR_GPR1_ENET1_CLK_SEL_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_USB_EXP_MODE_SHIFT = 15u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_USB_EXP_MODE_MASK = 0x8000u;
constexpr std::uint32_t IOMUXC_GPR_GPR1_USB_EXP_MODE(std::uint32_t x) { return (x << IOMUXC_GPR_GPR1_USB_EXP_MODE_SHIFT) & IOMUXC_GPR_GPR1_USB_EXP_MODE_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_ENET1_TX_CLK_DIR_SHIFT = 17u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_ENET1_TX_CLK_DIR_MASK = 0x20000u;
constexpr std::uint32_t IOMUXC_GPR_GPR1_ENET1_TX_CLK_DIR(std::uint32_t x) { return (x << IOMUXC_GPR_GPR1_ENET1_TX_CLK_DIR_SHIFT) & IOMUXC_GPR_GPR1_ENET1_TX_CLK_DIR_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_SAI1_MCLK_DIR_SHIFT = 19u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_SAI1_MCLK_DIR_MASK = 0x80000u;
// The three MCLK_DIR bits are adjacent, with SAIn at bit 18 + n: SAI1 at 19, SAI2 at 20 and SAI3
// at 21. All three together make 0x380000.
constexpr std::uint32_t IOMUXC_GPR_GPR1_SAI1_MCLK_DIR(std::uint32_t x) { return (x << IOMUXC_GPR_GPR1_SAI1_MCLK_DIR_SHIFT) & IOMUXC_GPR_GPR1_SAI1_MCLK_DIR_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_SAI2_MCLK_DIR_SHIFT = 20u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_SAI2_MCLK_DIR_MASK = 0x100000u;
constexpr std::uint32_t IOMUXC_GPR_GPR1_SAI2_MCLK_DIR(std::uint32_t x) { return (x << IOMUXC_GPR_GPR1_SAI2_MCLK_DIR_SHIFT) & IOMUXC_GPR_GPR1_SAI2_MCLK_DIR_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_SAI3_MCLK_DIR_SHIFT = 21u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_SAI3_MCLK_DIR_MASK = 0x200000u;
constexpr std::uint32_t IOMUXC_GPR_GPR1_SAI3_MCLK_DIR(std::uint32_t x) { return (x << IOMUXC_GPR_GPR1_SAI3_MCLK_DIR_SHIFT) & IOMUXC_GPR_GPR1_SAI3_MCLK_DIR_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_EXC_MON_SHIFT = 22u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_EXC_MON_MASK = 0x400000u;
constexpr std::uint32_t IOMUXC_GPR_GPR1_EXC_MON(std::uint32_t x) { return (x << IOMUXC_GPR_GPR1_EXC_MON_SHIFT) & IOMUXC_GPR_GPR1_EXC_MON_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_ENET_IPG_CLK_S_EN_SHIFT = 23u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_ENET_IPG_CLK_S_EN_MASK = 0x800000u;
constexpr std::uint32_t IOMUXC_GPR_GPR1_ENET_IPG_CLK_S_EN(std::uint32_t x) { return (x << IOMUXC_GPR_GPR1_ENET_IPG_CLK_S_EN_SHIFT) & IOMUXC_GPR_GPR1_ENET_IPG_CLK_S_EN_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_CM7_FORCE_HCLK_EN_SHIFT = 31u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR1_CM7_FORCE_HCLK_EN_MASK = 0x80000000u;
// CM7_FORCE_HCLK_EN is the top bit, so CM7_FORCE_HCLK_EN(1) is 0x80000000. Any even argument gives
// 0 because its bit 0 is clear.
constexpr std::uint32_t IOMUXC_GPR_GPR1_CM7_FORCE_HCLK_EN(std::uint32_t x) { return (x << IOMUXC_GPR_GPR1_CM7_FORCE_HCLK_EN_SHIFT) & IOMUXC_GPR_GPR1_CM7_FORCE_HCLK_EN_MASK; }

// GPR2
inline constexpr std::uint32_t IOMUXC_GPR_GPR2_L2_MEM_EN_POWERSAVING_SHIFT = 12u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR2_L2_MEM_EN_POWERSAVING_MASK = 0x1000u;
// The GPR2 fields start at bit 12. L2_MEM_EN_POWERSAVING (12) and L2_MEM_DEEPSLEEP (14) are single
// bits with bit 13 between them.
constexpr std::uint32_t IOMUXC_GPR_GPR2_L2_MEM_EN_POWERSAVING(std::uint32_t x) { return (x << IOMUXC_GPR_GPR2_L2_MEM_EN_POWERSAVING_SHIFT) & IOMUXC_GPR_GPR2_L2_MEM_EN_POWERSAVING_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR2_L2_MEM_DEEPSLEEP_SHIFT = 14u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR2_L2_MEM_DEEPSLEEP_MASK = 0x4000u;
constexpr std::uint32_t IOMUXC_GPR_GPR2_L2_MEM_DEEPSLEEP(std::uint32_t x) { return (x << IOMUXC_GPR_GPR2_L2_MEM_DEEPSLEEP_SHIFT) & IOMUXC_GPR_GPR2_L2_MEM_DEEPSLEEP_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR2_MQS_CLK_DIV_SHIFT = 16u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR2_MQS_CLK_DIV_MASK = 0xFF0000u;
// MQS_CLK_DIV is 8 bits at 16..23, covering 0..255. MQS_CLK_DIV(0x40) is 0x400000, and
// MQS_CLK_DIV(256) wraps to 0.
constexpr std::uint32_t IOMUXC_GPR_GPR2_MQS_CLK_DIV(std::uint32_t x) { return (x << IOMUXC_GPR_GPR2_MQS_CLK_DIV_SHIFT) & IOMUXC_GPR_GPR2_MQS_CLK_DIV_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR2_MQS_SW_RST_SHIFT = 24u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR2_MQS_SW_RST_MASK = 0x1000000u;
constexpr std::uint32_t IOMUXC_GPR_GPR2_MQS_SW_RST(std::uint32_t x) { return (x << IOMUXC_GPR_GPR2_MQS_SW_RST_SHIFT) & IOMUXC_GPR_GPR2_MQS_SW_RST_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR2_MQS_EN_SHIFT = 25u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR2_MQS_EN_MASK = 0x2000000u;
// MQS_SW_RST, MQS_EN and MQS_OVERSAMPLE sit at bits 24, 25 and 26, directly above the divider. A
// combined value is the OR, for example MQS_EN(1) | MQS_CLK_DIV(1) is 0x2010000.
constexpr std::uint32_t IOMUXC_GPR_GPR2_MQS_EN(std::uint32_t x) { return (x << IOMUXC_GPR_GPR2_MQS_EN_SHIFT) & IOMUXC_GPR_GPR2_MQS_EN_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR2_MQS_OVERSAMPLE_SHIFT = 26u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR2_MQS_OVERSAMPLE_MASK = 0x4000000u;
constexpr std::uint32_t IOMUXC_GPR_GPR2_MQS_OVERSAMPLE(std::uint32_t x) { return (x << IOMUXC_GPR_GPR2_MQS_OVERSAMPLE_SHIFT) & IOMUXC_GPR_GPR2_MQS_OVERSAMPLE_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR2_QTIMER1_TMR_CNTS_FREEZE_SHIFT = 28u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR2_QTIMER1_TMR_CNTS_FREEZE_MASK = 0x10000000u;
// There is one freeze bit per QTIMERn, at bit 27 + n: QTIMER1 at 28 up to QTIMER4 at 31. All four
// together are 0xF0000000.
constexpr std::uint32_t IOMUXC_GPR_GPR2_QTIMER1_TMR_CNTS_FREEZE(std::uint32_t x) { return (x << IOMUXC_GPR_GPR2_QTIMER1_TMR_CNTS_FREEZE_SHIFT) & IOMUXC_GPR_GPR2_QTIMER1_TMR_CNTS_FREEZE_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR2_QTIMER2_TMR_CNTS_FREEZE_SHIFT = 29u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR2_QTIMER2_TMR_CNTS_FREEZE_MASK = 0x20000000u;
constexpr std::uint32_t IOMUXC_GPR_GPR2_QTIMER2_TMR_CNTS_FREEZE(std::uint32_t x) { return (x << IOMUXC_GPR_GPR2_QTIMER2_TMR_CNTS_FREEZE_SHIFT) & IOMUXC_GPR_GPR2_QTIMER2_TMR_CNTS_FREEZE_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR2_QTIMER3_TMR_CNTS_FREEZE_SHIFT = 30u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR2_QTIMER3_TMR_CNTS_FREEZE_MASK = 0x40000000u;
constexpr std::uint32_t IOMUXC_GPR_GPR2_QTIMER3_TMR_CNTS_FREEZE(std::uint32_t x) { return (x << IOMUXC_GPR_GPR2_QTIMER3_TMR_CNTS_FREEZE_SHIFT) & IOMUXC_GPR_GPR2_QTIMER3_TMR_CNTS_FREEZE_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR2_QTIMER4_TMR_CNTS_FREEZE_SHIFT = 31u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR2_QTIMER4_TMR_CNTS_FREEZE_MASK = 0x80000000u;
// With a shift of 31 only bit 0 of the argument lands in the value, so QTIMER4_TMR_CNTS_FREEZE(1)
// is 0x80000000 and QTIMER4_TMR_CNTS_FREEZE(2) is 0.
constexpr std::uint32_t IOMUXC_GPR_GPR2_QTIMER4_TMR_CNTS_FREEZE(std::uint32_t x) { return (x << IOMUXC_GPR_GPR2_QTIMER4_TMR_CNTS_FREEZE_SHIFT) & IOMUXC_GPR_GPR2_QTIMER4_TMR_CNTS_FREEZE_MASK; }

// GPR5
inline constexpr std::uint32_t IOMUXC_GPR_GPR5_WDOG1_MASK_SHIFT = 6u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR5_WDOG1_MASK_MASK = 0x40u;
// WDOG1_MASK is bit 6 and WDOG2_MASK is bit 7, so WDOG1_MASK(1) | WDOG2_MASK(1) is 0xC0.
constexpr std::uint32_t IOMUXC_GPR_GPR5_WDOG1_MASK(std::uint32_t x) { return (x << IOMUXC_GPR_GPR5_WDOG1_MASK_SHIFT) & IOMUXC_GPR_GPR5_WDOG1_MASK_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR5_WDOG2_MASK_SHIFT = 7u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR5_WDOG2_MASK_MASK = 0x80u;
constexpr std::uint32_t IOMUXC_GPR_GPR5_WDOG2_MASK(std::uint32_t x) { return (x << IOMUXC_GPR_GPR5_WDOG2_MASK_SHIFT) & IOMUXC_GPR_GPR5_WDOG2_MASK_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR5_GPT2_CAPIN1_SEL_SHIFT = 23u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR5_GPT2_CAPIN1_SEL_MASK = 0x800000u;
constexpr std::uint32_t IOMUXC_GPR_GPR5_GPT2_CAPIN1_SEL(std::uint32_t x) { return (x << IOMUXC_GPR_GPR5_GPT2_CAPIN1_SEL_SHIFT) & IOMUXC_GPR_GPR5_GPT2_CAPIN1_SEL_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR5_GPT2_CAPIN2_SEL_SHIFT = 24u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR5_GPT2_CAPIN2_SEL_MASK = 0x1000000u;
// GPT2_CAPIN1_SEL and GPT2_CAPIN2_SEL are neighbouring single bits at 23 and 24, and
// ENET_EVENT3IN_SEL follows at 25. Each keeps only bit 0 of its argument, so GPT2_CAPIN2_SEL(1) is
// 0x1000000.
constexpr std::uint32_t IOMUXC_GPR_GPR5_GPT2_CAPIN2_SEL(std::uint32_t x) { return (x << IOMUXC_GPR_GPR5_GPT2_CAPIN2_SEL_SHIFT) & IOMUXC_GPR_GPR5_GPT2_CAPIN2_SEL_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR5_ENET_EVENT3IN_SEL_SHIFT = 25u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR5_ENET_EVENT3IN_SEL_MASK = 0x2000000u;
constexpr std::uint32_t IOMUXC_GPR_GPR5_ENET_EVENT3IN_SEL(std::uint32_t x) { return (x << IOMUXC_GPR_GPR5_ENET_EVENT3IN_SEL_SHIFT) & IOMUXC_GPR_GPR5_ENET_EVENT3IN_SEL_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR5_VREF_1M_CLK_GPT1_SHIFT = 28u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR5_VREF_1M_CLK_GPT1_MASK = 0x10000000u;
constexpr std::uint32_t IOMUXC_GPR_GPR5_VREF_1M_CLK_GPT1(std::uint32_t x) { return (x << IOMUXC_GPR_GPR5_VREF_1M_CLK_GPT1_SHIFT) & IOMUXC_GPR_GPR5_VREF_1M_CLK_GPT1_MASK; }
inline constexpr std::uint32_t IOMUXC_GPR_GPR5_VREF_1M_CLK_GPT2_SHIFT = 29u;
inline constexpr std::uint32_t IOMUXC_GPR_GPR5_VREF_1M_CLK_GPT2_MASK = 0x20000000u;
// VREF_1M_CLK_GPT1 and VREF_1M_CLK_GPT2 sit at bits 28 and 29, with GPTn at bit 27 + n. So
// VREF_1M_CLK_GPT2(1) is 0x20000000, and both together make 0x30000000.
constexpr std::uint32_t IOMUXC_GPR_GPR5_VREF_1M_CLK_GPT2(std::uint32_t x) { return (x << IOMUXC_GPR_GPR5_VREF_1M_CLK_GPT2_SHIFT) & IOMUXC_GPR_GPR5_VREF_1M_CLK_GPT2_MASK; }
