// Analog clock control (CCM_ANALOG and XTALOSC24M): base addresses and register fields (masks,
// shifts, field functions), constants only, so that code which decodes register values shares them
// without the register types.
#pragma once

#include <cstdint>

// Gives the base addresses and register field constants for CCM_ANALOG and XTALOSC24M,
// compile-time values that touch no hardware. Each field is a shift, a mask and a constexpr
// function computing (x << SHIFT) & MASK, so an oversized input is cut to the field width, and
// reads decode with (reg & MASK) >> SHIFT. The PLL groups repeat one control layout, POWERDOWN or
// POWER at bit 12, ENABLE at 13, BYPASS_CLK_SRC at 15:14, BYPASS at 16 and LOCK at 31, while
// DIV_SELECT changes width and position per PLL. The group comments' formulas turn the divider
// fields into output rates.
inline constexpr std::uint32_t CCM_ANALOG_BASE = 0x400D8000u;
// Equal to CCM_ANALOG_BASE, so either name gives the same address and the two blocks can be told
// apart only by register offset; moving one base moves the other.
inline constexpr std::uint32_t XTALOSC24M_BASE = CCM_ANALOG_BASE;

// PLL_ARM (PLL1): 24 MHz x DIV_SELECT / 2
inline constexpr std::uint32_t CCM_ANALOG_PLL_ARM_DIV_SELECT_SHIFT = 0u;
// Seven bits, 6:0, range 0 to 127. By the formula above, DIV_SELECT 88 gives 24 x 88 / 2 = 1056
// MHz, and each step adds 12 MHz.
inline constexpr std::uint32_t CCM_ANALOG_PLL_ARM_DIV_SELECT_MASK = 0x7Fu;
// CCM_ANALOG_PLL_ARM_DIV_SELECT(88) is 0x58; 128 masks to 0, which the formula would read as 0
// MHz, so the caller must keep the value in range.
constexpr std::uint32_t CCM_ANALOG_PLL_ARM_DIV_SELECT(std::uint32_t x) { return (x << CCM_ANALOG_PLL_ARM_DIV_SELECT_SHIFT) & CCM_ANALOG_PLL_ARM_DIV_SELECT_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_ARM_POWERDOWN_SHIFT = 12u;
// POWERDOWN set means the PLL is off; bringing it up means clearing this bit, the reverse of the
// USB PLLs' POWER bit at the same position.
inline constexpr std::uint32_t CCM_ANALOG_PLL_ARM_POWERDOWN_MASK = 0x1000u;
constexpr std::uint32_t CCM_ANALOG_PLL_ARM_POWERDOWN(std::uint32_t x) { return (x << CCM_ANALOG_PLL_ARM_POWERDOWN_SHIFT) & CCM_ANALOG_PLL_ARM_POWERDOWN_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_ARM_ENABLE_SHIFT = 13u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_ARM_ENABLE_MASK = 0x2000u;
// ENABLE, BYPASS_CLK_SRC, BYPASS and LOCK use the same bits in every PLL register of this file, so
// their numeric masks agree across PLLs, though each PLL has its own named constants.
constexpr std::uint32_t CCM_ANALOG_PLL_ARM_ENABLE(std::uint32_t x) { return (x << CCM_ANALOG_PLL_ARM_ENABLE_SHIFT) & CCM_ANALOG_PLL_ARM_ENABLE_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_ARM_BYPASS_CLK_SRC_SHIFT = 14u;
// Two bits, 15:14; CCM_ANALOG_PLL_ARM_BYPASS_CLK_SRC(3) gives 0xC000.
inline constexpr std::uint32_t CCM_ANALOG_PLL_ARM_BYPASS_CLK_SRC_MASK = 0xC000u;
constexpr std::uint32_t CCM_ANALOG_PLL_ARM_BYPASS_CLK_SRC(std::uint32_t x) { return (x << CCM_ANALOG_PLL_ARM_BYPASS_CLK_SRC_SHIFT) & CCM_ANALOG_PLL_ARM_BYPASS_CLK_SRC_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_ARM_BYPASS_SHIFT = 16u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_ARM_BYPASS_MASK = 0x10000u;
// BYPASS at bit 16 sits just above BYPASS_CLK_SRC; clearing it alone is (reg & ~0x10000u), which
// keeps the source field at 15:14.
constexpr std::uint32_t CCM_ANALOG_PLL_ARM_BYPASS(std::uint32_t x) { return (x << CCM_ANALOG_PLL_ARM_BYPASS_SHIFT) & CCM_ANALOG_PLL_ARM_BYPASS_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_ARM_LOCK_SHIFT = 31u;
// A wait on LOCK polls until (value & 0x80000000) is nonzero. The function keeps only bit 0 of x,
// so LOCK(2) shifts past bit 31 and yields 0; the unsigned shift makes that wrap well defined.
inline constexpr std::uint32_t CCM_ANALOG_PLL_ARM_LOCK_MASK = 0x80000000u;
constexpr std::uint32_t CCM_ANALOG_PLL_ARM_LOCK(std::uint32_t x) { return (x << CCM_ANALOG_PLL_ARM_LOCK_SHIFT) & CCM_ANALOG_PLL_ARM_LOCK_MASK; }

// PLL_USB1: 480 MHz with DIV_SELECT 0; POWER is 1 when powered (opposite sense to POWERDOWN)
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB1_DIV_SELECT_SHIFT = 1u;
// DIV_SELECT here is one bit at position 1, not 0, so the value 1 becomes 0x2 and decoding shifts
// right by 1 after masking with 0x2.
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB1_DIV_SELECT_MASK = 0x2u;
constexpr std::uint32_t CCM_ANALOG_PLL_USB1_DIV_SELECT(std::uint32_t x) { return (x << CCM_ANALOG_PLL_USB1_DIV_SELECT_SHIFT) & CCM_ANALOG_PLL_USB1_DIV_SELECT_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB1_EN_USB_CLKS_SHIFT = 6u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB1_EN_USB_CLKS_MASK = 0x40u;
// Bit 6, defined only for the two USB PLLs in this file.
constexpr std::uint32_t CCM_ANALOG_PLL_USB1_EN_USB_CLKS(std::uint32_t x) { return (x << CCM_ANALOG_PLL_USB1_EN_USB_CLKS_SHIFT) & CCM_ANALOG_PLL_USB1_EN_USB_CLKS_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB1_POWER_SHIFT = 12u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB1_POWER_MASK = 0x1000u;
// Powering up ORs in CCM_ANALOG_PLL_USB1_POWER(1) = 0x1000, where the PLLs with POWERDOWN clear
// the bit at the same position instead.
constexpr std::uint32_t CCM_ANALOG_PLL_USB1_POWER(std::uint32_t x) { return (x << CCM_ANALOG_PLL_USB1_POWER_SHIFT) & CCM_ANALOG_PLL_USB1_POWER_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB1_ENABLE_SHIFT = 13u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB1_ENABLE_MASK = 0x2000u;
// ORing POWER(1), ENABLE(1) and EN_USB_CLKS(1) gives 0x1000 | 0x2000 | 0x40 = 0x3040.
constexpr std::uint32_t CCM_ANALOG_PLL_USB1_ENABLE(std::uint32_t x) { return (x << CCM_ANALOG_PLL_USB1_ENABLE_SHIFT) & CCM_ANALOG_PLL_USB1_ENABLE_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB1_BYPASS_CLK_SRC_SHIFT = 14u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB1_BYPASS_CLK_SRC_MASK = 0xC000u;
constexpr std::uint32_t CCM_ANALOG_PLL_USB1_BYPASS_CLK_SRC(std::uint32_t x) { return (x << CCM_ANALOG_PLL_USB1_BYPASS_CLK_SRC_SHIFT) & CCM_ANALOG_PLL_USB1_BYPASS_CLK_SRC_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB1_BYPASS_SHIFT = 16u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB1_BYPASS_MASK = 0x10000u;
// For USB1 the BYPASS, BYPASS_CLK_SRC and ENABLE masks together cover 0x1E000, bits 16:13.
constexpr std::uint32_t CCM_ANALOG_PLL_USB1_BYPASS(std::uint32_t x) { return (x << CCM_ANALOG_PLL_USB1_BYPASS_SHIFT) & CCM_ANALOG_PLL_USB1_BYPASS_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB1_LOCK_SHIFT = 31u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB1_LOCK_MASK = 0x80000000u;
// A wait on USB1 lock polls until (value & 0x80000000) is nonzero; the bit is the same as in every
// PLL group here.
constexpr std::uint32_t CCM_ANALOG_PLL_USB1_LOCK(std::uint32_t x) { return (x << CCM_ANALOG_PLL_USB1_LOCK_SHIFT) & CCM_ANALOG_PLL_USB1_LOCK_MASK; }

// PLL_USB2: 480 MHz with DIV_SELECT 0; POWER is 1 when powered (opposite sense to POWERDOWN)
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB2_DIV_SELECT_SHIFT = 1u;
// PLL_USB2 constants repeat PLL_USB1's shifts and masks exactly; only the register they apply to
// differs, so a USB1 constant used on a USB2 value produces the same bits.
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB2_DIV_SELECT_MASK = 0x2u;
constexpr std::uint32_t CCM_ANALOG_PLL_USB2_DIV_SELECT(std::uint32_t x) { return (x << CCM_ANALOG_PLL_USB2_DIV_SELECT_SHIFT) & CCM_ANALOG_PLL_USB2_DIV_SELECT_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB2_EN_USB_CLKS_SHIFT = 6u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB2_EN_USB_CLKS_MASK = 0x40u;
constexpr std::uint32_t CCM_ANALOG_PLL_USB2_EN_USB_CLKS(std::uint32_t x) { return (x << CCM_ANALOG_PLL_USB2_EN_USB_CLKS_SHIFT) & CCM_ANALOG_PLL_USB2_EN_USB_CLKS_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB2_POWER_SHIFT = 12u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB2_POWER_MASK = 0x1000u;
constexpr std::uint32_t CCM_ANALOG_PLL_USB2_POWER(std::uint32_t x) { return (x << CCM_ANALOG_PLL_USB2_POWER_SHIFT) & CCM_ANALOG_PLL_USB2_POWER_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB2_ENABLE_SHIFT = 13u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB2_ENABLE_MASK = 0x2000u;
constexpr std::uint32_t CCM_ANALOG_PLL_USB2_ENABLE(std::uint32_t x) { return (x << CCM_ANALOG_PLL_USB2_ENABLE_SHIFT) & CCM_ANALOG_PLL_USB2_ENABLE_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB2_BYPASS_CLK_SRC_SHIFT = 14u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB2_BYPASS_CLK_SRC_MASK = 0xC000u;
constexpr std::uint32_t CCM_ANALOG_PLL_USB2_BYPASS_CLK_SRC(std::uint32_t x) { return (x << CCM_ANALOG_PLL_USB2_BYPASS_CLK_SRC_SHIFT) & CCM_ANALOG_PLL_USB2_BYPASS_CLK_SRC_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB2_BYPASS_SHIFT = 16u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB2_BYPASS_MASK = 0x10000u;
constexpr std::uint32_t CCM_ANALOG_PLL_USB2_BYPASS(std::uint32_t x) { return (x << CCM_ANALOG_PLL_USB2_BYPASS_SHIFT) & CCM_ANALOG_PLL_USB2_BYPASS_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB2_LOCK_SHIFT = 31u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_USB2_LOCK_MASK = 0x80000000u;
constexpr std::uint32_t CCM_ANALOG_PLL_USB2_LOCK(std::uint32_t x) { return (x << CCM_ANALOG_PLL_USB2_LOCK_SHIFT) & CCM_ANALOG_PLL_USB2_LOCK_MASK; }

// PLL_SYS (PLL2): 24 MHz x (20 + 2 x DIV_SELECT) + 24 MHz x NUM / DENOM
inline constexpr std::uint32_t CCM_ANALOG_PLL_SYS_DIV_SELECT_SHIFT = 0u;
// DIV_SELECT is one bit, so with NUM 0 the formula gives only two rates: 24 x 20 = 480 MHz for 0
// and 24 x 22 = 528 MHz for 1; any even x clears it.
inline constexpr std::uint32_t CCM_ANALOG_PLL_SYS_DIV_SELECT_MASK = 0x1u;
constexpr std::uint32_t CCM_ANALOG_PLL_SYS_DIV_SELECT(std::uint32_t x) { return (x << CCM_ANALOG_PLL_SYS_DIV_SELECT_SHIFT) & CCM_ANALOG_PLL_SYS_DIV_SELECT_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_SYS_POWERDOWN_SHIFT = 12u;
// Bit 12 with POWERDOWN sense, as in PLL_ARM; set means powered off.
inline constexpr std::uint32_t CCM_ANALOG_PLL_SYS_POWERDOWN_MASK = 0x1000u;
constexpr std::uint32_t CCM_ANALOG_PLL_SYS_POWERDOWN(std::uint32_t x) { return (x << CCM_ANALOG_PLL_SYS_POWERDOWN_SHIFT) & CCM_ANALOG_PLL_SYS_POWERDOWN_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_SYS_ENABLE_SHIFT = 13u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_SYS_ENABLE_MASK = 0x2000u;
constexpr std::uint32_t CCM_ANALOG_PLL_SYS_ENABLE(std::uint32_t x) { return (x << CCM_ANALOG_PLL_SYS_ENABLE_SHIFT) & CCM_ANALOG_PLL_SYS_ENABLE_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_SYS_BYPASS_CLK_SRC_SHIFT = 14u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_SYS_BYPASS_CLK_SRC_MASK = 0xC000u;
constexpr std::uint32_t CCM_ANALOG_PLL_SYS_BYPASS_CLK_SRC(std::uint32_t x) { return (x << CCM_ANALOG_PLL_SYS_BYPASS_CLK_SRC_SHIFT) & CCM_ANALOG_PLL_SYS_BYPASS_CLK_SRC_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_SYS_BYPASS_SHIFT = 16u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_SYS_BYPASS_MASK = 0x10000u;
// Decoding a PLL_SYS read of 0x80012001 gives LOCK set, BYPASS set, ENABLE set and DIV_SELECT 1,
// the 528 MHz integer setting.
constexpr std::uint32_t CCM_ANALOG_PLL_SYS_BYPASS(std::uint32_t x) { return (x << CCM_ANALOG_PLL_SYS_BYPASS_SHIFT) & CCM_ANALOG_PLL_SYS_BYPASS_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_SYS_LOCK_SHIFT = 31u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_SYS_LOCK_MASK = 0x80000000u;
constexpr std::uint32_t CCM_ANALOG_PLL_SYS_LOCK(std::uint32_t x) { return (x << CCM_ANALOG_PLL_SYS_LOCK_SHIFT) & CCM_ANALOG_PLL_SYS_LOCK_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_SYS_PFD_OFFSET_EN_SHIFT = 18u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_SYS_PFD_OFFSET_EN_MASK = 0x40000u;
// PFD_OFFSET_EN at bit 18 appears in the SYS, AUDIO, VIDEO and ENET groups but not in ARM or the
// USB PLLs.
constexpr std::uint32_t CCM_ANALOG_PLL_SYS_PFD_OFFSET_EN(std::uint32_t x) { return (x << CCM_ANALOG_PLL_SYS_PFD_OFFSET_EN_SHIFT) & CCM_ANALOG_PLL_SYS_PFD_OFFSET_EN_MASK; }

// PLL_SYS_SS, PLL_SYS_NUM, PLL_SYS_DENOM
inline constexpr std::uint32_t CCM_ANALOG_PLL_SYS_SS_STEP_SHIFT = 0u;
// Fifteen bits, 14:0, range 0 to 32767, with SS_ENABLE directly above at 15.
inline constexpr std::uint32_t CCM_ANALOG_PLL_SYS_SS_STEP_MASK = 0x7FFFu;
constexpr std::uint32_t CCM_ANALOG_PLL_SYS_SS_STEP(std::uint32_t x) { return (x << CCM_ANALOG_PLL_SYS_SS_STEP_SHIFT) & CCM_ANALOG_PLL_SYS_SS_STEP_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_SYS_SS_ENABLE_SHIFT = 15u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_SYS_SS_ENABLE_MASK = 0x8000u;
// SS_ENABLE is bit 15, between STEP at 14:0 and STOP at 31:16, so the three fields fill the whole
// register.
constexpr std::uint32_t CCM_ANALOG_PLL_SYS_SS_ENABLE(std::uint32_t x) { return (x << CCM_ANALOG_PLL_SYS_SS_ENABLE_SHIFT) & CCM_ANALOG_PLL_SYS_SS_ENABLE_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_SYS_SS_STOP_SHIFT = 16u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_SYS_SS_STOP_MASK = 0xFFFF0000u;
// Sixteen bits, 31:16, the upper half of the SS register; CCM_ANALOG_PLL_SYS_SS_STOP(0x10000)
// drops to 0, since bits above 15 of x shift beyond bit 31.
constexpr std::uint32_t CCM_ANALOG_PLL_SYS_SS_STOP(std::uint32_t x) { return (x << CCM_ANALOG_PLL_SYS_SS_STOP_SHIFT) & CCM_ANALOG_PLL_SYS_SS_STOP_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_SYS_NUM_A_SHIFT = 0u;
// NUM_A and DENOM_B are 30 bits each, 29:0, in their own registers; values of 2^30 or more are cut
// to the low 30 bits, so 0x40000001 becomes 1.
inline constexpr std::uint32_t CCM_ANALOG_PLL_SYS_NUM_A_MASK = 0x3FFFFFFFu;
constexpr std::uint32_t CCM_ANALOG_PLL_SYS_NUM_A(std::uint32_t x) { return (x << CCM_ANALOG_PLL_SYS_NUM_A_SHIFT) & CCM_ANALOG_PLL_SYS_NUM_A_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_SYS_DENOM_B_SHIFT = 0u;
// Worked fraction: with DIV_SELECT 1, NUM 1 and DENOM 2 the formula gives 528 + 24 x 1 / 2 = 540
// MHz. A DENOM of 0 leaves the fraction undefined, so a decoder must test it before dividing.
inline constexpr std::uint32_t CCM_ANALOG_PLL_SYS_DENOM_B_MASK = 0x3FFFFFFFu;
constexpr std::uint32_t CCM_ANALOG_PLL_SYS_DENOM_B(std::uint32_t x) { return (x << CCM_ANALOG_PLL_SYS_DENOM_B_SHIFT) & CCM_ANALOG_PLL_SYS_DENOM_B_MASK; }

// PLL_AUDIO: 24 MHz x (DIV_SELECT + NUM / DENOM), then POST_DIV_SELECT (0 /4, 1 /2, 2 /1), then MISC2
inline constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_DIV_SELECT_SHIFT = 0u;
// Seven bits, 6:0, the integer multiplier of the formula above.
inline constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_DIV_SELECT_MASK = 0x7Fu;
// Worked rate: DIV_SELECT 32, NUM 768 and DENOM 1000 give 24 x 32.768 = 786.432 MHz;
// POST_DIV_SELECT 0 divides by 4 to 196.608 MHz, and a MISC2 pair of 0 leaves it at 196.608 MHz.
constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_DIV_SELECT(std::uint32_t x) { return (x << CCM_ANALOG_PLL_AUDIO_DIV_SELECT_SHIFT) & CCM_ANALOG_PLL_AUDIO_DIV_SELECT_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_POWERDOWN_SHIFT = 12u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_POWERDOWN_MASK = 0x1000u;
constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_POWERDOWN(std::uint32_t x) { return (x << CCM_ANALOG_PLL_AUDIO_POWERDOWN_SHIFT) & CCM_ANALOG_PLL_AUDIO_POWERDOWN_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_ENABLE_SHIFT = 13u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_ENABLE_MASK = 0x2000u;
constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_ENABLE(std::uint32_t x) { return (x << CCM_ANALOG_PLL_AUDIO_ENABLE_SHIFT) & CCM_ANALOG_PLL_AUDIO_ENABLE_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_BYPASS_CLK_SRC_SHIFT = 14u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_BYPASS_CLK_SRC_MASK = 0xC000u;
constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_BYPASS_CLK_SRC(std::uint32_t x) { return (x << CCM_ANALOG_PLL_AUDIO_BYPASS_CLK_SRC_SHIFT) & CCM_ANALOG_PLL_AUDIO_BYPASS_CLK_SRC_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_BYPASS_SHIFT = 16u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_BYPASS_MASK = 0x10000u;
constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_BYPASS(std::uint32_t x) { return (x << CCM_ANALOG_PLL_AUDIO_BYPASS_SHIFT) & CCM_ANALOG_PLL_AUDIO_BYPASS_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_LOCK_SHIFT = 31u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_LOCK_MASK = 0x80000000u;
constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_LOCK(std::uint32_t x) { return (x << CCM_ANALOG_PLL_AUDIO_LOCK_SHIFT) & CCM_ANALOG_PLL_AUDIO_LOCK_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_PFD_OFFSET_EN_SHIFT = 18u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_PFD_OFFSET_EN_MASK = 0x40000u;
// PFD_OFFSET_EN at bit 18 sits just below POST_DIV_SELECT at 20:19, so the masks 0x40000 and
// 0x180000 together cover 20:18.
constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_PFD_OFFSET_EN(std::uint32_t x) { return (x << CCM_ANALOG_PLL_AUDIO_PFD_OFFSET_EN_SHIFT) & CCM_ANALOG_PLL_AUDIO_PFD_OFFSET_EN_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_POST_DIV_SELECT_SHIFT = 19u;
// Two bits, 20:19; CCM_ANALOG_PLL_AUDIO_POST_DIV_SELECT(2), the /1 setting, gives 0x100000.
inline constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_POST_DIV_SELECT_MASK = 0x180000u;
// The post-divider and the MISC2 divider multiply: POST_DIV_SELECT 0 (/4) with the MISC2 pair at 3
// (/4) divides the PLL output by 16, and POST_DIV_SELECT 2 with pair 0 divides by 1.
constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_POST_DIV_SELECT(std::uint32_t x) { return (x << CCM_ANALOG_PLL_AUDIO_POST_DIV_SELECT_SHIFT) & CCM_ANALOG_PLL_AUDIO_POST_DIV_SELECT_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_NUM_A_SHIFT = 0u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_NUM_A_MASK = 0x3FFFFFFFu;
// NUM_A and DENOM_B share the layout of the SYS PLL's pair, 30 bits at 29:0 in separate registers,
// with the same zero-denominator rule when decoding.
constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_NUM_A(std::uint32_t x) { return (x << CCM_ANALOG_PLL_AUDIO_NUM_A_SHIFT) & CCM_ANALOG_PLL_AUDIO_NUM_A_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_DENOM_B_SHIFT = 0u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_DENOM_B_MASK = 0x3FFFFFFFu;
constexpr std::uint32_t CCM_ANALOG_PLL_AUDIO_DENOM_B(std::uint32_t x) { return (x << CCM_ANALOG_PLL_AUDIO_DENOM_B_SHIFT) & CCM_ANALOG_PLL_AUDIO_DENOM_B_MASK; }

// PLL_VIDEO: 24 MHz x (DIV_SELECT + NUM / DENOM), then POST_DIV_SELECT (0 /4, 1 /2, 2 /1), then MISC2
inline constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_DIV_SELECT_SHIFT = 0u;
// Seven bits, 6:0. DIV_SELECT 31 with NUM 0 gives 24 x 31 = 744 MHz; POST_DIV_SELECT 1 halves it
// to 372 MHz and MISC2 VIDEO_DIV 1 halves it again to 186 MHz.
inline constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_DIV_SELECT_MASK = 0x7Fu;
constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_DIV_SELECT(std::uint32_t x) { return (x << CCM_ANALOG_PLL_VIDEO_DIV_SELECT_SHIFT) & CCM_ANALOG_PLL_VIDEO_DIV_SELECT_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_POWERDOWN_SHIFT = 12u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_POWERDOWN_MASK = 0x1000u;
constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_POWERDOWN(std::uint32_t x) { return (x << CCM_ANALOG_PLL_VIDEO_POWERDOWN_SHIFT) & CCM_ANALOG_PLL_VIDEO_POWERDOWN_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_ENABLE_SHIFT = 13u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_ENABLE_MASK = 0x2000u;
// ENABLE, BYPASS_CLK_SRC and BYPASS for video use bits 13, 15:14 and 16 as in the other PLLs;
// ORing ENABLE(1) with BYPASS(1) gives 0x12000.
constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_ENABLE(std::uint32_t x) { return (x << CCM_ANALOG_PLL_VIDEO_ENABLE_SHIFT) & CCM_ANALOG_PLL_VIDEO_ENABLE_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_BYPASS_CLK_SRC_SHIFT = 14u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_BYPASS_CLK_SRC_MASK = 0xC000u;
constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_BYPASS_CLK_SRC(std::uint32_t x) { return (x << CCM_ANALOG_PLL_VIDEO_BYPASS_CLK_SRC_SHIFT) & CCM_ANALOG_PLL_VIDEO_BYPASS_CLK_SRC_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_BYPASS_SHIFT = 16u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_BYPASS_MASK = 0x10000u;
constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_BYPASS(std::uint32_t x) { return (x << CCM_ANALOG_PLL_VIDEO_BYPASS_SHIFT) & CCM_ANALOG_PLL_VIDEO_BYPASS_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_LOCK_SHIFT = 31u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_LOCK_MASK = 0x80000000u;
constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_LOCK(std::uint32_t x) { return (x << CCM_ANALOG_PLL_VIDEO_LOCK_SHIFT) & CCM_ANALOG_PLL_VIDEO_LOCK_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_PFD_OFFSET_EN_SHIFT = 18u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_PFD_OFFSET_EN_MASK = 0x40000u;
constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_PFD_OFFSET_EN(std::uint32_t x) { return (x << CCM_ANALOG_PLL_VIDEO_PFD_OFFSET_EN_SHIFT) & CCM_ANALOG_PLL_VIDEO_PFD_OFFSET_EN_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_POST_DIV_SELECT_SHIFT = 19u;
// Decoding a PLL_VIDEO value of 0x80082000 gives LOCK set, ENABLE set and POST_DIV_SELECT
// (0x80082000 & 0x180000) >> 19 = 1.
inline constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_POST_DIV_SELECT_MASK = 0x180000u;
constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_POST_DIV_SELECT(std::uint32_t x) { return (x << CCM_ANALOG_PLL_VIDEO_POST_DIV_SELECT_SHIFT) & CCM_ANALOG_PLL_VIDEO_POST_DIV_SELECT_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_NUM_A_SHIFT = 0u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_NUM_A_MASK = 0x3FFFFFFFu;
constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_NUM_A(std::uint32_t x) { return (x << CCM_ANALOG_PLL_VIDEO_NUM_A_SHIFT) & CCM_ANALOG_PLL_VIDEO_NUM_A_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_DENOM_B_SHIFT = 0u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_DENOM_B_MASK = 0x3FFFFFFFu;
// DENOM_B is 30 bits like NUM_A; CCM_ANALOG_PLL_VIDEO_DENOM_B(0xFFFFFFFF) yields 0x3FFFFFFF.
constexpr std::uint32_t CCM_ANALOG_PLL_VIDEO_DENOM_B(std::uint32_t x) { return (x << CCM_ANALOG_PLL_VIDEO_DENOM_B_SHIFT) & CCM_ANALOG_PLL_VIDEO_DENOM_B_MASK; }

// PLL_ENET (PLL6): DIV_SELECT 0 25 MHz, 1 50 MHz, 2 100 MHz, 3 125 MHz
inline constexpr std::uint32_t CCM_ANALOG_PLL_ENET_DIV_SELECT_SHIFT = 0u;
// Two bits, 1:0, which exactly covers the four rates listed above;
// CCM_ANALOG_PLL_ENET_DIV_SELECT(2) gives 2 for 100 MHz, and 4 masks to 0, the 25 MHz setting.
inline constexpr std::uint32_t CCM_ANALOG_PLL_ENET_DIV_SELECT_MASK = 0x3u;
constexpr std::uint32_t CCM_ANALOG_PLL_ENET_DIV_SELECT(std::uint32_t x) { return (x << CCM_ANALOG_PLL_ENET_DIV_SELECT_SHIFT) & CCM_ANALOG_PLL_ENET_DIV_SELECT_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_ENET_POWERDOWN_SHIFT = 12u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_ENET_POWERDOWN_MASK = 0x1000u;
// POWERDOWN sense as in the ARM and SYS PLLs, bit 12 set meaning off.
constexpr std::uint32_t CCM_ANALOG_PLL_ENET_POWERDOWN(std::uint32_t x) { return (x << CCM_ANALOG_PLL_ENET_POWERDOWN_SHIFT) & CCM_ANALOG_PLL_ENET_POWERDOWN_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_ENET_ENABLE_SHIFT = 13u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_ENET_ENABLE_MASK = 0x2000u;
// ENABLE at bit 13; with DIV_SELECT 3 for 125 MHz the write value ENABLE(1) | DIV_SELECT(3) is
// 0x2003.
constexpr std::uint32_t CCM_ANALOG_PLL_ENET_ENABLE(std::uint32_t x) { return (x << CCM_ANALOG_PLL_ENET_ENABLE_SHIFT) & CCM_ANALOG_PLL_ENET_ENABLE_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_ENET_BYPASS_CLK_SRC_SHIFT = 14u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_ENET_BYPASS_CLK_SRC_MASK = 0xC000u;
constexpr std::uint32_t CCM_ANALOG_PLL_ENET_BYPASS_CLK_SRC(std::uint32_t x) { return (x << CCM_ANALOG_PLL_ENET_BYPASS_CLK_SRC_SHIFT) & CCM_ANALOG_PLL_ENET_BYPASS_CLK_SRC_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_ENET_BYPASS_SHIFT = 16u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_ENET_BYPASS_MASK = 0x10000u;
constexpr std::uint32_t CCM_ANALOG_PLL_ENET_BYPASS(std::uint32_t x) { return (x << CCM_ANALOG_PLL_ENET_BYPASS_SHIFT) & CCM_ANALOG_PLL_ENET_BYPASS_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_ENET_LOCK_SHIFT = 31u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_ENET_LOCK_MASK = 0x80000000u;
// LOCK at bit 31 as in the other PLLs; a read of 0x80002001 shows LOCK, ENABLE and DIV_SELECT 1,
// the 50 MHz setting.
constexpr std::uint32_t CCM_ANALOG_PLL_ENET_LOCK(std::uint32_t x) { return (x << CCM_ANALOG_PLL_ENET_LOCK_SHIFT) & CCM_ANALOG_PLL_ENET_LOCK_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_ENET_PFD_OFFSET_EN_SHIFT = 18u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_ENET_PFD_OFFSET_EN_MASK = 0x40000u;
constexpr std::uint32_t CCM_ANALOG_PLL_ENET_PFD_OFFSET_EN(std::uint32_t x) { return (x << CCM_ANALOG_PLL_ENET_PFD_OFFSET_EN_SHIFT) & CCM_ANALOG_PLL_ENET_PFD_OFFSET_EN_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PLL_ENET_ENET_25M_REF_EN_SHIFT = 21u;
inline constexpr std::uint32_t CCM_ANALOG_PLL_ENET_ENET_25M_REF_EN_MASK = 0x200000u;
// Bit 21, above PFD_OFFSET_EN at 18; bits 20:19, which hold POST_DIV_SELECT in the audio and video
// groups, have no ENET constant.
constexpr std::uint32_t CCM_ANALOG_PLL_ENET_ENET_25M_REF_EN(std::uint32_t x) { return (x << CCM_ANALOG_PLL_ENET_ENET_25M_REF_EN_SHIFT) & CCM_ANALOG_PLL_ENET_ENET_25M_REF_EN_MASK; }

// PFD_480: output k = PLL x 18 / PFDk_FRAC
inline constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD0_FRAC_SHIFT = 0u;
// Each PFD register packs four eight-bit lanes, one per output k: FRAC at bits 8k + 5 down to 8k,
// STABLE at 8k + 6 and CLKGATE at 8k + 7, so PFD2_FRAC shifts by 16 and PFD3_CLKGATE sits at bit
// 31.
inline constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD0_FRAC_MASK = 0x3Fu;
// FRAC is six bits, 0 to 63. By the formula above, FRAC 24 turns 480 MHz into 480 x 18 / 24 = 360
// MHz and FRAC 12 gives 720 MHz; FRAC 0 would divide by zero, so a decoder must check it.
constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD0_FRAC(std::uint32_t x) { return (x << CCM_ANALOG_PFD_480_PFD0_FRAC_SHIFT) & CCM_ANALOG_PFD_480_PFD0_FRAC_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD0_STABLE_SHIFT = 6u;
inline constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD0_STABLE_MASK = 0x40u;
// Decoding output 0's STABLE bit reads (value & 0x40) != 0; for output k the mask is 0x40 << 8k.
constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD0_STABLE(std::uint32_t x) { return (x << CCM_ANALOG_PFD_480_PFD0_STABLE_SHIFT) & CCM_ANALOG_PFD_480_PFD0_STABLE_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD0_CLKGATE_SHIFT = 7u;
inline constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD0_CLKGATE_MASK = 0x80u;
// CLKGATE for output 0 is bit 7; setting it for all four outputs at once ORs 0x80808080, and
// clearing all four ANDs with ~0x80808080.
constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD0_CLKGATE(std::uint32_t x) { return (x << CCM_ANALOG_PFD_480_PFD0_CLKGATE_SHIFT) & CCM_ANALOG_PFD_480_PFD0_CLKGATE_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD1_FRAC_SHIFT = 8u;
inline constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD1_FRAC_MASK = 0x3F00u;
// Output 1's FRAC is 13:8; a PFD read of 0x1F1E1D1C decodes to FRAC0 0x1C = 28, FRAC1 0x1D = 29,
// FRAC2 0x1E = 30 and FRAC3 0x1F = 31, each lane's top two bits being clear.
constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD1_FRAC(std::uint32_t x) { return (x << CCM_ANALOG_PFD_480_PFD1_FRAC_SHIFT) & CCM_ANALOG_PFD_480_PFD1_FRAC_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD1_STABLE_SHIFT = 14u;
inline constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD1_STABLE_MASK = 0x4000u;
constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD1_STABLE(std::uint32_t x) { return (x << CCM_ANALOG_PFD_480_PFD1_STABLE_SHIFT) & CCM_ANALOG_PFD_480_PFD1_STABLE_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD1_CLKGATE_SHIFT = 15u;
inline constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD1_CLKGATE_MASK = 0x8000u;
constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD1_CLKGATE(std::uint32_t x) { return (x << CCM_ANALOG_PFD_480_PFD1_CLKGATE_SHIFT) & CCM_ANALOG_PFD_480_PFD1_CLKGATE_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD2_FRAC_SHIFT = 16u;
inline constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD2_FRAC_MASK = 0x3F0000u;
// Changing only output 2's FRAC to 29 is (reg & ~0x3F0000u) | CCM_ANALOG_PFD_480_PFD2_FRAC(29),
// the OR term being 0x1D0000.
constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD2_FRAC(std::uint32_t x) { return (x << CCM_ANALOG_PFD_480_PFD2_FRAC_SHIFT) & CCM_ANALOG_PFD_480_PFD2_FRAC_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD2_STABLE_SHIFT = 22u;
inline constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD2_STABLE_MASK = 0x400000u;
constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD2_STABLE(std::uint32_t x) { return (x << CCM_ANALOG_PFD_480_PFD2_STABLE_SHIFT) & CCM_ANALOG_PFD_480_PFD2_STABLE_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD2_CLKGATE_SHIFT = 23u;
inline constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD2_CLKGATE_MASK = 0x800000u;
constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD2_CLKGATE(std::uint32_t x) { return (x << CCM_ANALOG_PFD_480_PFD2_CLKGATE_SHIFT) & CCM_ANALOG_PFD_480_PFD2_CLKGATE_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD3_FRAC_SHIFT = 24u;
inline constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD3_FRAC_MASK = 0x3F000000u;
// FRAC3 at 29:24; CCM_ANALOG_PFD_480_PFD3_FRAC(35) gives 0x23000000.
constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD3_FRAC(std::uint32_t x) { return (x << CCM_ANALOG_PFD_480_PFD3_FRAC_SHIFT) & CCM_ANALOG_PFD_480_PFD3_FRAC_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD3_STABLE_SHIFT = 30u;
inline constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD3_STABLE_MASK = 0x40000000u;
constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD3_STABLE(std::uint32_t x) { return (x << CCM_ANALOG_PFD_480_PFD3_STABLE_SHIFT) & CCM_ANALOG_PFD_480_PFD3_STABLE_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD3_CLKGATE_SHIFT = 31u;
inline constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD3_CLKGATE_MASK = 0x80000000u;
// PFD3_CLKGATE is bit 31, so CCM_ANALOG_PFD_480_PFD3_CLKGATE(1) is 0x80000000 and any even x gives
// 0.
constexpr std::uint32_t CCM_ANALOG_PFD_480_PFD3_CLKGATE(std::uint32_t x) { return (x << CCM_ANALOG_PFD_480_PFD3_CLKGATE_SHIFT) & CCM_ANALOG_PFD_480_PFD3_CLKGATE_MASK; }

// PFD_528: output k = PLL x 18 / PFDk_FRAC
inline constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD0_FRAC_SHIFT = 0u;
// PFD_528 uses the exact lane layout of PFD_480; only the PLL in the formula differs. FRAC 16
// gives 528 x 18 / 16 = 594 MHz and FRAC 24 gives 396 MHz.
inline constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD0_FRAC_MASK = 0x3Fu;
constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD0_FRAC(std::uint32_t x) { return (x << CCM_ANALOG_PFD_528_PFD0_FRAC_SHIFT) & CCM_ANALOG_PFD_528_PFD0_FRAC_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD0_STABLE_SHIFT = 6u;
inline constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD0_STABLE_MASK = 0x40u;
constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD0_STABLE(std::uint32_t x) { return (x << CCM_ANALOG_PFD_528_PFD0_STABLE_SHIFT) & CCM_ANALOG_PFD_528_PFD0_STABLE_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD0_CLKGATE_SHIFT = 7u;
inline constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD0_CLKGATE_MASK = 0x80u;
constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD0_CLKGATE(std::uint32_t x) { return (x << CCM_ANALOG_PFD_528_PFD0_CLKGATE_SHIFT) & CCM_ANALOG_PFD_528_PFD0_CLKGATE_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD1_FRAC_SHIFT = 8u;
inline constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD1_FRAC_MASK = 0x3F00u;
constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD1_FRAC(std::uint32_t x) { return (x << CCM_ANALOG_PFD_528_PFD1_FRAC_SHIFT) & CCM_ANALOG_PFD_528_PFD1_FRAC_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD1_STABLE_SHIFT = 14u;
inline constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD1_STABLE_MASK = 0x4000u;
// Output 1 of PFD_528 with FRAC 32 gives 528 x 18 / 32 = 297 MHz; the STABLE bit for that output
// is 0x4000.
constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD1_STABLE(std::uint32_t x) { return (x << CCM_ANALOG_PFD_528_PFD1_STABLE_SHIFT) & CCM_ANALOG_PFD_528_PFD1_STABLE_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD1_CLKGATE_SHIFT = 15u;
inline constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD1_CLKGATE_MASK = 0x8000u;
constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD1_CLKGATE(std::uint32_t x) { return (x << CCM_ANALOG_PFD_528_PFD1_CLKGATE_SHIFT) & CCM_ANALOG_PFD_528_PFD1_CLKGATE_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD2_FRAC_SHIFT = 16u;
inline constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD2_FRAC_MASK = 0x3F0000u;
constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD2_FRAC(std::uint32_t x) { return (x << CCM_ANALOG_PFD_528_PFD2_FRAC_SHIFT) & CCM_ANALOG_PFD_528_PFD2_FRAC_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD2_STABLE_SHIFT = 22u;
inline constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD2_STABLE_MASK = 0x400000u;
constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD2_STABLE(std::uint32_t x) { return (x << CCM_ANALOG_PFD_528_PFD2_STABLE_SHIFT) & CCM_ANALOG_PFD_528_PFD2_STABLE_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD2_CLKGATE_SHIFT = 23u;
inline constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD2_CLKGATE_MASK = 0x800000u;
constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD2_CLKGATE(std::uint32_t x) { return (x << CCM_ANALOG_PFD_528_PFD2_CLKGATE_SHIFT) & CCM_ANALOG_PFD_528_PFD2_CLKGATE_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD3_FRAC_SHIFT = 24u;
inline constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD3_FRAC_MASK = 0x3F000000u;
// FRAC3 of PFD_528 at 29:24; FRAC 19 gives 528 x 18 / 19, about 500.2 MHz.
constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD3_FRAC(std::uint32_t x) { return (x << CCM_ANALOG_PFD_528_PFD3_FRAC_SHIFT) & CCM_ANALOG_PFD_528_PFD3_FRAC_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD3_STABLE_SHIFT = 30u;
inline constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD3_STABLE_MASK = 0x40000000u;
constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD3_STABLE(std::uint32_t x) { return (x << CCM_ANALOG_PFD_528_PFD3_STABLE_SHIFT) & CCM_ANALOG_PFD_528_PFD3_STABLE_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD3_CLKGATE_SHIFT = 31u;
inline constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD3_CLKGATE_MASK = 0x80000000u;
constexpr std::uint32_t CCM_ANALOG_PFD_528_PFD3_CLKGATE(std::uint32_t x) { return (x << CCM_ANALOG_PFD_528_PFD3_CLKGATE_SHIFT) & CCM_ANALOG_PFD_528_PFD3_CLKGATE_MASK; }

// MISC0
inline constexpr std::uint32_t CCM_ANALOG_MISC0_REFTOP_PWD_SHIFT = 0u;
// MISC0 mixes single-bit flags with multi-bit fields: VBGADJ 6:4, STOP_MODE_CONFIG 11:10, OSC_I
// 14:13 and CLKGATE_DELAY 28:26; bits 2:1, 9:8 and 24:17 have no constant here.
inline constexpr std::uint32_t CCM_ANALOG_MISC0_REFTOP_PWD_MASK = 0x1u;
constexpr std::uint32_t CCM_ANALOG_MISC0_REFTOP_PWD(std::uint32_t x) { return (x << CCM_ANALOG_MISC0_REFTOP_PWD_SHIFT) & CCM_ANALOG_MISC0_REFTOP_PWD_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_MISC0_REFTOP_SELFBIASOFF_SHIFT = 3u;
inline constexpr std::uint32_t CCM_ANALOG_MISC0_REFTOP_SELFBIASOFF_MASK = 0x8u;
// Bit 3; REFTOP_PWD at bit 0, this bit and VBGUP at 7 are single-bit REFTOP flags, while VBGADJ
// between them is a three-bit field.
constexpr std::uint32_t CCM_ANALOG_MISC0_REFTOP_SELFBIASOFF(std::uint32_t x) { return (x << CCM_ANALOG_MISC0_REFTOP_SELFBIASOFF_SHIFT) & CCM_ANALOG_MISC0_REFTOP_SELFBIASOFF_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_MISC0_REFTOP_VBGADJ_SHIFT = 4u;
inline constexpr std::uint32_t CCM_ANALOG_MISC0_REFTOP_VBGADJ_MASK = 0x70u;
// Three bits, 6:4; CCM_ANALOG_MISC0_REFTOP_VBGADJ(5) gives 0x50 and 8 gives 0.
constexpr std::uint32_t CCM_ANALOG_MISC0_REFTOP_VBGADJ(std::uint32_t x) { return (x << CCM_ANALOG_MISC0_REFTOP_VBGADJ_SHIFT) & CCM_ANALOG_MISC0_REFTOP_VBGADJ_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_MISC0_REFTOP_VBGUP_SHIFT = 7u;
inline constexpr std::uint32_t CCM_ANALOG_MISC0_REFTOP_VBGUP_MASK = 0x80u;
constexpr std::uint32_t CCM_ANALOG_MISC0_REFTOP_VBGUP(std::uint32_t x) { return (x << CCM_ANALOG_MISC0_REFTOP_VBGUP_SHIFT) & CCM_ANALOG_MISC0_REFTOP_VBGUP_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_MISC0_STOP_MODE_CONFIG_SHIFT = 10u;
inline constexpr std::uint32_t CCM_ANALOG_MISC0_STOP_MODE_CONFIG_MASK = 0xC00u;
// Two bits, 11:10, range 0 to 3.
constexpr std::uint32_t CCM_ANALOG_MISC0_STOP_MODE_CONFIG(std::uint32_t x) { return (x << CCM_ANALOG_MISC0_STOP_MODE_CONFIG_SHIFT) & CCM_ANALOG_MISC0_STOP_MODE_CONFIG_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_MISC0_DISCON_HIGH_SNVS_SHIFT = 12u;
inline constexpr std::uint32_t CCM_ANALOG_MISC0_DISCON_HIGH_SNVS_MASK = 0x1000u;
// Bit 12, a single flag between STOP_MODE_CONFIG and OSC_I.
constexpr std::uint32_t CCM_ANALOG_MISC0_DISCON_HIGH_SNVS(std::uint32_t x) { return (x << CCM_ANALOG_MISC0_DISCON_HIGH_SNVS_SHIFT) & CCM_ANALOG_MISC0_DISCON_HIGH_SNVS_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_MISC0_OSC_I_SHIFT = 13u;
inline constexpr std::uint32_t CCM_ANALOG_MISC0_OSC_I_MASK = 0x6000u;
// Two bits, 14:13, directly below OSC_XTALOK at 15 and OSC_XTALOK_EN at 16.
constexpr std::uint32_t CCM_ANALOG_MISC0_OSC_I(std::uint32_t x) { return (x << CCM_ANALOG_MISC0_OSC_I_SHIFT) & CCM_ANALOG_MISC0_OSC_I_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_MISC0_OSC_XTALOK_SHIFT = 15u;
inline constexpr std::uint32_t CCM_ANALOG_MISC0_OSC_XTALOK_MASK = 0x8000u;
// Decoding OSC_XTALOK reads (value & 0x8000) != 0; OSC_XTALOK_EN is the next bit up, so the two
// masks ORed give 0x18000.
constexpr std::uint32_t CCM_ANALOG_MISC0_OSC_XTALOK(std::uint32_t x) { return (x << CCM_ANALOG_MISC0_OSC_XTALOK_SHIFT) & CCM_ANALOG_MISC0_OSC_XTALOK_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_MISC0_OSC_XTALOK_EN_SHIFT = 16u;
inline constexpr std::uint32_t CCM_ANALOG_MISC0_OSC_XTALOK_EN_MASK = 0x10000u;
// Bit 16; above it, bits 24:17 of MISC0 have no constant before CLKGATE_CTRL at 25.
constexpr std::uint32_t CCM_ANALOG_MISC0_OSC_XTALOK_EN(std::uint32_t x) { return (x << CCM_ANALOG_MISC0_OSC_XTALOK_EN_SHIFT) & CCM_ANALOG_MISC0_OSC_XTALOK_EN_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_MISC0_CLKGATE_CTRL_SHIFT = 25u;
inline constexpr std::uint32_t CCM_ANALOG_MISC0_CLKGATE_CTRL_MASK = 0x2000000u;
// CLKGATE_CTRL at 25 sits directly below CLKGATE_DELAY at 28:26, so their masks together cover
// 0x1E000000, bits 28:25.
constexpr std::uint32_t CCM_ANALOG_MISC0_CLKGATE_CTRL(std::uint32_t x) { return (x << CCM_ANALOG_MISC0_CLKGATE_CTRL_SHIFT) & CCM_ANALOG_MISC0_CLKGATE_CTRL_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_MISC0_CLKGATE_DELAY_SHIFT = 26u;
inline constexpr std::uint32_t CCM_ANALOG_MISC0_CLKGATE_DELAY_MASK = 0x1C000000u;
// Three bits, 28:26, range 0 to 7; CCM_ANALOG_MISC0_CLKGATE_DELAY(7) gives 0x1C000000.
constexpr std::uint32_t CCM_ANALOG_MISC0_CLKGATE_DELAY(std::uint32_t x) { return (x << CCM_ANALOG_MISC0_CLKGATE_DELAY_SHIFT) & CCM_ANALOG_MISC0_CLKGATE_DELAY_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_MISC0_RTC_XTAL_SOURCE_SHIFT = 29u;
inline constexpr std::uint32_t CCM_ANALOG_MISC0_RTC_XTAL_SOURCE_MASK = 0x20000000u;
constexpr std::uint32_t CCM_ANALOG_MISC0_RTC_XTAL_SOURCE(std::uint32_t x) { return (x << CCM_ANALOG_MISC0_RTC_XTAL_SOURCE_SHIFT) & CCM_ANALOG_MISC0_RTC_XTAL_SOURCE_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_MISC0_XTAL_24M_PWD_SHIFT = 30u;
inline constexpr std::uint32_t CCM_ANALOG_MISC0_XTAL_24M_PWD_MASK = 0x40000000u;
// The top three bits, 31:29, are three separate single-bit fields; their masks ORed give
// 0xE0000000.
constexpr std::uint32_t CCM_ANALOG_MISC0_XTAL_24M_PWD(std::uint32_t x) { return (x << CCM_ANALOG_MISC0_XTAL_24M_PWD_SHIFT) & CCM_ANALOG_MISC0_XTAL_24M_PWD_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_MISC0_VID_PLL_PREDIV_SHIFT = 31u;
inline constexpr std::uint32_t CCM_ANALOG_MISC0_VID_PLL_PREDIV_MASK = 0x80000000u;
// Bit 31; CCM_ANALOG_MISC0_VID_PLL_PREDIV(1) is 0x80000000 and, as with every bit-31 field here,
// an even x yields 0.
constexpr std::uint32_t CCM_ANALOG_MISC0_VID_PLL_PREDIV(std::uint32_t x) { return (x << CCM_ANALOG_MISC0_VID_PLL_PREDIV_SHIFT) & CCM_ANALOG_MISC0_VID_PLL_PREDIV_MASK; }

// MISC1
inline constexpr std::uint32_t CCM_ANALOG_MISC1_LVDS1_CLK_SEL_SHIFT = 0u;
// Five bits, 4:0, range 0 to 31, the only MISC1 field defined here;
// CCM_ANALOG_MISC1_LVDS1_CLK_SEL(0x12) gives 0x12 and 0x20 gives 0.
inline constexpr std::uint32_t CCM_ANALOG_MISC1_LVDS1_CLK_SEL_MASK = 0x1Fu;
constexpr std::uint32_t CCM_ANALOG_MISC1_LVDS1_CLK_SEL(std::uint32_t x) { return (x << CCM_ANALOG_MISC1_LVDS1_CLK_SEL_SHIFT) & CCM_ANALOG_MISC1_LVDS1_CLK_SEL_MASK; }

// MISC2: VIDEO_DIV and the audio pair {AUDIO_DIV_MSB, AUDIO_DIV_LSB}: 0 /1, 1 /2, 2 /1, 3 /4
inline constexpr std::uint32_t CCM_ANALOG_MISC2_PLL3_disable_SHIFT = 7u;
// Single bit 7 of MISC2; CCM_ANALOG_MISC2_PLL3_disable(1) gives 0x80.
inline constexpr std::uint32_t CCM_ANALOG_MISC2_PLL3_disable_MASK = 0x80u;
constexpr std::uint32_t CCM_ANALOG_MISC2_PLL3_disable(std::uint32_t x) { return (x << CCM_ANALOG_MISC2_PLL3_disable_SHIFT) & CCM_ANALOG_MISC2_PLL3_disable_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_MISC2_AUDIO_DIV_LSB_SHIFT = 15u;
// The audio code is split: its low bit is here at 15 and its high bit at 23. Encoding 3 (/4) ORs
// AUDIO_DIV_MSB(1) | AUDIO_DIV_LSB(1) = 0x808000; encoding 1 (/2) sets only LSB, 0x8000.
inline constexpr std::uint32_t CCM_ANALOG_MISC2_AUDIO_DIV_LSB_MASK = 0x8000u;
constexpr std::uint32_t CCM_ANALOG_MISC2_AUDIO_DIV_LSB(std::uint32_t x) { return (x << CCM_ANALOG_MISC2_AUDIO_DIV_LSB_SHIFT) & CCM_ANALOG_MISC2_AUDIO_DIV_LSB_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_MISC2_AUDIO_DIV_MSB_SHIFT = 23u;
inline constexpr std::uint32_t CCM_ANALOG_MISC2_AUDIO_DIV_MSB_MASK = 0x800000u;
// Decoding the pair: ((value & 0x800000) >> 23) << 1 | ((value & 0x8000) >> 15). For a MISC2 read
// of 0x800000 that gives 2, which the group comment maps to /1.
constexpr std::uint32_t CCM_ANALOG_MISC2_AUDIO_DIV_MSB(std::uint32_t x) { return (x << CCM_ANALOG_MISC2_AUDIO_DIV_MSB_SHIFT) & CCM_ANALOG_MISC2_AUDIO_DIV_MSB_MASK; }
inline constexpr std::uint32_t CCM_ANALOG_MISC2_VIDEO_DIV_SHIFT = 30u;
inline constexpr std::uint32_t CCM_ANALOG_MISC2_VIDEO_DIV_MASK = 0xC0000000u;
// Two bits, 31:30, holding the video code directly, 0 to 3. A MISC2 value of 0xC0000000 decodes to
// 3, /4; combined with POST_DIV_SELECT 0, /4, the video PLL output is divided by 16.
constexpr std::uint32_t CCM_ANALOG_MISC2_VIDEO_DIV(std::uint32_t x) { return (x << CCM_ANALOG_MISC2_VIDEO_DIV_SHIFT) & CCM_ANALOG_MISC2_VIDEO_DIV_MASK; }

// LOWPWR_CTRL
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_RC_OSC_EN_SHIFT = 0u;
// LOWPWR_CTRL packs fourteen fields into bits 17:0, all single bits except RC_OSC_PROG at 3:1 and
// XTALOSC_PWRUP_DELAY at 15:14; bit 12 has no constant.
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_RC_OSC_EN_MASK = 0x1u;
constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_RC_OSC_EN(std::uint32_t x) { return (x << XTALOSC24M_LOWPWR_CTRL_RC_OSC_EN_SHIFT) & XTALOSC24M_LOWPWR_CTRL_RC_OSC_EN_MASK; }
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_RC_OSC_PROG_SHIFT = 1u;
// Three bits, 3:1; XTALOSC24M_LOWPWR_CTRL_RC_OSC_PROG(5) gives 0xA. A field of the same name in
// OSC_CONFIG0 is eight bits at 11:4, so the two constants are not interchangeable.
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_RC_OSC_PROG_MASK = 0xEu;
constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_RC_OSC_PROG(std::uint32_t x) { return (x << XTALOSC24M_LOWPWR_CTRL_RC_OSC_PROG_SHIFT) & XTALOSC24M_LOWPWR_CTRL_RC_OSC_PROG_MASK; }
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_OSC_SEL_SHIFT = 4u;
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_OSC_SEL_MASK = 0x10u;
// OSC_SEL, LPBG_SEL, LPBG_TEST and REFTOP_IBIAS_OFF are bits 4 through 7, so together they form
// the upper nibble of the low byte, mask 0xF0.
constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_OSC_SEL(std::uint32_t x) { return (x << XTALOSC24M_LOWPWR_CTRL_OSC_SEL_SHIFT) & XTALOSC24M_LOWPWR_CTRL_OSC_SEL_MASK; }
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_LPBG_SEL_SHIFT = 5u;
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_LPBG_SEL_MASK = 0x20u;
constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_LPBG_SEL(std::uint32_t x) { return (x << XTALOSC24M_LOWPWR_CTRL_LPBG_SEL_SHIFT) & XTALOSC24M_LOWPWR_CTRL_LPBG_SEL_MASK; }
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_LPBG_TEST_SHIFT = 6u;
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_LPBG_TEST_MASK = 0x40u;
constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_LPBG_TEST(std::uint32_t x) { return (x << XTALOSC24M_LOWPWR_CTRL_LPBG_TEST_SHIFT) & XTALOSC24M_LOWPWR_CTRL_LPBG_TEST_MASK; }
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_REFTOP_IBIAS_OFF_SHIFT = 7u;
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_REFTOP_IBIAS_OFF_MASK = 0x80u;
constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_REFTOP_IBIAS_OFF(std::uint32_t x) { return (x << XTALOSC24M_LOWPWR_CTRL_REFTOP_IBIAS_OFF_SHIFT) & XTALOSC24M_LOWPWR_CTRL_REFTOP_IBIAS_OFF_MASK; }
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_L1_PWRGATE_SHIFT = 8u;
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_L1_PWRGATE_MASK = 0x100u;
// The L1, L2, CPU and DISPLAY power-gate bits are 8 through 11 in order; setting all four ORs
// 0xF00.
constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_L1_PWRGATE(std::uint32_t x) { return (x << XTALOSC24M_LOWPWR_CTRL_L1_PWRGATE_SHIFT) & XTALOSC24M_LOWPWR_CTRL_L1_PWRGATE_MASK; }
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_L2_PWRGATE_SHIFT = 9u;
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_L2_PWRGATE_MASK = 0x200u;
constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_L2_PWRGATE(std::uint32_t x) { return (x << XTALOSC24M_LOWPWR_CTRL_L2_PWRGATE_SHIFT) & XTALOSC24M_LOWPWR_CTRL_L2_PWRGATE_MASK; }
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_CPU_PWRGATE_SHIFT = 10u;
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_CPU_PWRGATE_MASK = 0x400u;
constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_CPU_PWRGATE(std::uint32_t x) { return (x << XTALOSC24M_LOWPWR_CTRL_CPU_PWRGATE_SHIFT) & XTALOSC24M_LOWPWR_CTRL_CPU_PWRGATE_MASK; }
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_DISPLAY_PWRGATE_SHIFT = 11u;
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_DISPLAY_PWRGATE_MASK = 0x800u;
constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_DISPLAY_PWRGATE(std::uint32_t x) { return (x << XTALOSC24M_LOWPWR_CTRL_DISPLAY_PWRGATE_SHIFT) & XTALOSC24M_LOWPWR_CTRL_DISPLAY_PWRGATE_MASK; }
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_RCOSC_CG_OVERRIDE_SHIFT = 13u;
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_RCOSC_CG_OVERRIDE_MASK = 0x2000u;
// Bit 13, the first bit above the bit 12 that has no constant.
constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_RCOSC_CG_OVERRIDE(std::uint32_t x) { return (x << XTALOSC24M_LOWPWR_CTRL_RCOSC_CG_OVERRIDE_SHIFT) & XTALOSC24M_LOWPWR_CTRL_RCOSC_CG_OVERRIDE_MASK; }
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_XTALOSC_PWRUP_DELAY_SHIFT = 14u;
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_XTALOSC_PWRUP_DELAY_MASK = 0xC000u;
// Two bits, 15:14; XTALOSC24M_LOWPWR_CTRL_XTALOSC_PWRUP_DELAY(2) gives 0x8000.
constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_XTALOSC_PWRUP_DELAY(std::uint32_t x) { return (x << XTALOSC24M_LOWPWR_CTRL_XTALOSC_PWRUP_DELAY_SHIFT) & XTALOSC24M_LOWPWR_CTRL_XTALOSC_PWRUP_DELAY_MASK; }
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_XTALOSC_PWRUP_STAT_SHIFT = 16u;
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_XTALOSC_PWRUP_STAT_MASK = 0x10000u;
// Decoding reads (value & 0x10000) != 0, one bit below MIX_PWRGATE at 17.
constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_XTALOSC_PWRUP_STAT(std::uint32_t x) { return (x << XTALOSC24M_LOWPWR_CTRL_XTALOSC_PWRUP_STAT_SHIFT) & XTALOSC24M_LOWPWR_CTRL_XTALOSC_PWRUP_STAT_MASK; }
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_MIX_PWRGATE_SHIFT = 17u;
inline constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_MIX_PWRGATE_MASK = 0x20000u;
// Bit 17, the highest field in LOWPWR_CTRL here; bits 31:18 have no constant.
constexpr std::uint32_t XTALOSC24M_LOWPWR_CTRL_MIX_PWRGATE(std::uint32_t x) { return (x << XTALOSC24M_LOWPWR_CTRL_MIX_PWRGATE_SHIFT) & XTALOSC24M_LOWPWR_CTRL_MIX_PWRGATE_MASK; }

// OSC_CONFIG0
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG0_START_SHIFT = 0u;
// START, ENABLE, BYPASS and INVERT are bits 0 to 3 in order, so setting START and ENABLE together
// ORs 0x3.
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG0_START_MASK = 0x1u;
constexpr std::uint32_t XTALOSC24M_OSC_CONFIG0_START(std::uint32_t x) { return (x << XTALOSC24M_OSC_CONFIG0_START_SHIFT) & XTALOSC24M_OSC_CONFIG0_START_MASK; }
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG0_ENABLE_SHIFT = 1u;
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG0_ENABLE_MASK = 0x2u;
constexpr std::uint32_t XTALOSC24M_OSC_CONFIG0_ENABLE(std::uint32_t x) { return (x << XTALOSC24M_OSC_CONFIG0_ENABLE_SHIFT) & XTALOSC24M_OSC_CONFIG0_ENABLE_MASK; }
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG0_BYPASS_SHIFT = 2u;
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG0_BYPASS_MASK = 0x4u;
// BYPASS(1) gives 0x4; any even x gives 0, as with every single-bit function here.
constexpr std::uint32_t XTALOSC24M_OSC_CONFIG0_BYPASS(std::uint32_t x) { return (x << XTALOSC24M_OSC_CONFIG0_BYPASS_SHIFT) & XTALOSC24M_OSC_CONFIG0_BYPASS_MASK; }
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG0_INVERT_SHIFT = 3u;
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG0_INVERT_MASK = 0x8u;
constexpr std::uint32_t XTALOSC24M_OSC_CONFIG0_INVERT(std::uint32_t x) { return (x << XTALOSC24M_OSC_CONFIG0_INVERT_SHIFT) & XTALOSC24M_OSC_CONFIG0_INVERT_MASK; }
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG0_RC_OSC_PROG_SHIFT = 4u;
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG0_RC_OSC_PROG_MASK = 0xFF0u;
// Eight bits, 11:4, range 0 to 255; XTALOSC24M_OSC_CONFIG0_RC_OSC_PROG(0xA7) gives 0xA70 and 0x100
// gives 0.
constexpr std::uint32_t XTALOSC24M_OSC_CONFIG0_RC_OSC_PROG(std::uint32_t x) { return (x << XTALOSC24M_OSC_CONFIG0_RC_OSC_PROG_SHIFT) & XTALOSC24M_OSC_CONFIG0_RC_OSC_PROG_MASK; }
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG0_HYST_PLUS_SHIFT = 12u;
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG0_HYST_PLUS_MASK = 0xF000u;
// HYST_PLUS at 15:12 and HYST_MINUS at 19:16 are four bits each, 0 to 15; setting both to 3 ORs
// 0x3000 | 0x30000 = 0x33000.
constexpr std::uint32_t XTALOSC24M_OSC_CONFIG0_HYST_PLUS(std::uint32_t x) { return (x << XTALOSC24M_OSC_CONFIG0_HYST_PLUS_SHIFT) & XTALOSC24M_OSC_CONFIG0_HYST_PLUS_MASK; }
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG0_HYST_MINUS_SHIFT = 16u;
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG0_HYST_MINUS_MASK = 0xF0000u;
constexpr std::uint32_t XTALOSC24M_OSC_CONFIG0_HYST_MINUS(std::uint32_t x) { return (x << XTALOSC24M_OSC_CONFIG0_HYST_MINUS_SHIFT) & XTALOSC24M_OSC_CONFIG0_HYST_MINUS_MASK; }
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG0_RC_OSC_PROG_CUR_SHIFT = 24u;
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG0_RC_OSC_PROG_CUR_MASK = 0xFF000000u;
// Eight bits, 31:24, the top byte; decode with (value & 0xFF000000) >> 24, so a read of 0x5B000000
// gives 0x5B. Bits 23:20 of OSC_CONFIG0 have no constant.
constexpr std::uint32_t XTALOSC24M_OSC_CONFIG0_RC_OSC_PROG_CUR(std::uint32_t x) { return (x << XTALOSC24M_OSC_CONFIG0_RC_OSC_PROG_CUR_SHIFT) & XTALOSC24M_OSC_CONFIG0_RC_OSC_PROG_CUR_MASK; }

// OSC_CONFIG1
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG1_COUNT_RC_TRG_SHIFT = 0u;
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG1_COUNT_RC_TRG_MASK = 0xFFFu;
// Twelve bits, 11:0, range 0 to 4095; XTALOSC24M_OSC_CONFIG1_COUNT_RC_TRG(0x1000) gives 0.
constexpr std::uint32_t XTALOSC24M_OSC_CONFIG1_COUNT_RC_TRG(std::uint32_t x) { return (x << XTALOSC24M_OSC_CONFIG1_COUNT_RC_TRG_SHIFT) & XTALOSC24M_OSC_CONFIG1_COUNT_RC_TRG_MASK; }
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG1_COUNT_RC_CUR_SHIFT = 20u;
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG1_COUNT_RC_CUR_MASK = 0xFFF00000u;
// Twelve bits, 31:20, the same width as COUNT_RC_TRG but at the top of the register, so a read is
// decoded with (value & 0xFFF00000) >> 20; bits 19:12 have no constant.
constexpr std::uint32_t XTALOSC24M_OSC_CONFIG1_COUNT_RC_CUR(std::uint32_t x) { return (x << XTALOSC24M_OSC_CONFIG1_COUNT_RC_CUR_SHIFT) & XTALOSC24M_OSC_CONFIG1_COUNT_RC_CUR_MASK; }

// OSC_CONFIG2
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG2_COUNT_1M_TRG_SHIFT = 0u;
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG2_COUNT_1M_TRG_MASK = 0xFFFu;
// Twelve bits, 11:0, like COUNT_RC_TRG in OSC_CONFIG1; 0xFFF gives 0xFFF and 0x1000 gives 0.
constexpr std::uint32_t XTALOSC24M_OSC_CONFIG2_COUNT_1M_TRG(std::uint32_t x) { return (x << XTALOSC24M_OSC_CONFIG2_COUNT_1M_TRG_SHIFT) & XTALOSC24M_OSC_CONFIG2_COUNT_1M_TRG_MASK; }
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG2_ENABLE_1M_SHIFT = 16u;
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG2_ENABLE_1M_MASK = 0x10000u;
// ENABLE_1M and MUX_1M are adjacent bits 16 and 17; setting both ORs 0x30000.
constexpr std::uint32_t XTALOSC24M_OSC_CONFIG2_ENABLE_1M(std::uint32_t x) { return (x << XTALOSC24M_OSC_CONFIG2_ENABLE_1M_SHIFT) & XTALOSC24M_OSC_CONFIG2_ENABLE_1M_MASK; }
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG2_MUX_1M_SHIFT = 17u;
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG2_MUX_1M_MASK = 0x20000u;
constexpr std::uint32_t XTALOSC24M_OSC_CONFIG2_MUX_1M(std::uint32_t x) { return (x << XTALOSC24M_OSC_CONFIG2_MUX_1M_SHIFT) & XTALOSC24M_OSC_CONFIG2_MUX_1M_MASK; }
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG2_CLK_1M_ERR_FL_SHIFT = 31u;
inline constexpr std::uint32_t XTALOSC24M_OSC_CONFIG2_CLK_1M_ERR_FL_MASK = 0x80000000u;
// Bit 31; decoding reads (value & 0x80000000) != 0, and bits 30:18 and 15:12 of OSC_CONFIG2 have
// no constant.
constexpr std::uint32_t XTALOSC24M_OSC_CONFIG2_CLK_1M_ERR_FL(std::uint32_t x) { return (x << XTALOSC24M_OSC_CONFIG2_CLK_1M_ERR_FL_SHIFT) & XTALOSC24M_OSC_CONFIG2_CLK_1M_ERR_FL_MASK; }
