// DC-DC converter (DCDC): base addresses and register fields (masks, shifts, field functions),
// constants only, so that code which decodes register values shares them without the register
// types.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t DCDC_BASE = 0x40080000u;

// REG0: STS_DC_OK (read-only) is 1 once the output has settled after a change
inline constexpr std::uint32_t DCDC_REG0_PWD_ZCD_SHIFT = 0u;
inline constexpr std::uint32_t DCDC_REG0_PWD_ZCD_MASK = 0x1u;
// Each field function in these headers shifts its argument into place and then masks it, so
// out-of-range input is cut off rather than rejected: PWD_ZCD(1) is 0x1 but PWD_ZCD(2) is 0.
// Reading a field back goes the other way, mask first and then shift right: (reg & MASK) >> SHIFT.
constexpr std::uint32_t DCDC_REG0_PWD_ZCD(std::uint32_t x) { return (x << DCDC_REG0_PWD_ZCD_SHIFT) & DCDC_REG0_PWD_ZCD_MASK; }
inline constexpr std::uint32_t DCDC_REG0_DISABLE_AUTO_CLK_SWITCH_SHIFT = 1u;
inline constexpr std::uint32_t DCDC_REG0_DISABLE_AUTO_CLK_SWITCH_MASK = 0x2u;
constexpr std::uint32_t DCDC_REG0_DISABLE_AUTO_CLK_SWITCH(std::uint32_t x) { return (x << DCDC_REG0_DISABLE_AUTO_CLK_SWITCH_SHIFT) & DCDC_REG0_DISABLE_AUTO_CLK_SWITCH_MASK; }
inline constexpr std::uint32_t DCDC_REG0_SEL_CLK_SHIFT = 2u;
inline constexpr std::uint32_t DCDC_REG0_SEL_CLK_MASK = 0x4u;
constexpr std::uint32_t DCDC_REG0_SEL_CLK(std::uint32_t x) { return (x << DCDC_REG0_SEL_CLK_SHIFT) & DCDC_REG0_SEL_CLK_MASK; }
inline constexpr std::uint32_t DCDC_REG0_PWD_OSC_INT_SHIFT = 3u;
inline constexpr std::uint32_t DCDC_REG0_PWD_OSC_INT_MASK = 0x8u;
constexpr std::uint32_t DCDC_REG0_PWD_OSC_INT(std::uint32_t x) { return (x << DCDC_REG0_PWD_OSC_INT_SHIFT) & DCDC_REG0_PWD_OSC_INT_MASK; }
inline constexpr std::uint32_t DCDC_REG0_XTAL_24M_OK_SHIFT = 29u;
inline constexpr std::uint32_t DCDC_REG0_XTAL_24M_OK_MASK = 0x20000000u;
// XTAL_24M_OK and STS_DC_OK are single status bits at 29 and 31, so testing (reg & MASK) != 0 is
// enough and no shift is needed.
constexpr std::uint32_t DCDC_REG0_XTAL_24M_OK(std::uint32_t x) { return (x << DCDC_REG0_XTAL_24M_OK_SHIFT) & DCDC_REG0_XTAL_24M_OK_MASK; }
inline constexpr std::uint32_t DCDC_REG0_STS_DC_OK_SHIFT = 31u;
inline constexpr std::uint32_t DCDC_REG0_STS_DC_OK_MASK = 0x80000000u;
// With a shift of 31 only bit 0 of the argument survives. STS_DC_OK(1) is 0x80000000, while
// STS_DC_OK(2) is 0 because the bit is shifted out of the 32-bit value.
constexpr std::uint32_t DCDC_REG0_STS_DC_OK(std::uint32_t x) { return (x << DCDC_REG0_STS_DC_OK_SHIFT) & DCDC_REG0_STS_DC_OK_MASK; }

// REG3: VDD_SOC target = 0.8 V + 25 mV x TRG
inline constexpr std::uint32_t DCDC_REG3_TRG_SHIFT = 0u;
inline constexpr std::uint32_t DCDC_REG3_TRG_MASK = 0x1Fu;
// TRG is 5 bits, 0 to 31. Under the formula above, TRG(6) gives 0.8 V + 150 mV = 0.95 V, and
// TRG(32) wraps to 0, the lowest target, instead of failing.
constexpr std::uint32_t DCDC_REG3_TRG(std::uint32_t x) { return (x << DCDC_REG3_TRG_SHIFT) & DCDC_REG3_TRG_MASK; }
inline constexpr std::uint32_t DCDC_REG3_TARGET_LP_SHIFT = 8u;
inline constexpr std::uint32_t DCDC_REG3_TARGET_LP_MASK = 0x700u;
constexpr std::uint32_t DCDC_REG3_TARGET_LP(std::uint32_t x) { return (x << DCDC_REG3_TARGET_LP_SHIFT) & DCDC_REG3_TARGET_LP_MASK; }
inline constexpr std::uint32_t DCDC_REG3_MINPWR_DC_HALFCLK_SHIFT = 24u;
inline constexpr std::uint32_t DCDC_REG3_MINPWR_DC_HALFCLK_MASK = 0x1000000u;
constexpr std::uint32_t DCDC_REG3_MINPWR_DC_HALFCLK(std::uint32_t x) { return (x << DCDC_REG3_MINPWR_DC_HALFCLK_SHIFT) & DCDC_REG3_MINPWR_DC_HALFCLK_MASK; }
inline constexpr std::uint32_t DCDC_REG3_DISABLE_STEP_SHIFT = 30u;
inline constexpr std::uint32_t DCDC_REG3_DISABLE_STEP_MASK = 0x40000000u;
// TARGET_LP is 3 bits at 8..10, and MINPWR_DC_HALFCLK (24) and DISABLE_STEP (30) are single bits.
// One REG3 value is the OR of the fields, for example TRG(6) | DISABLE_STEP(1) is 0x40000006.
constexpr std::uint32_t DCDC_REG3_DISABLE_STEP(std::uint32_t x) { return (x << DCDC_REG3_DISABLE_STEP_SHIFT) & DCDC_REG3_DISABLE_STEP_MASK; }
