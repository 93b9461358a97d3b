// Pin multiplexer (IOMUXC): base addresses and register fields (masks, shifts, field functions),
// constants only, so that code which decodes register values shares them without the register
// types.
#pragma once

#include <cstdint>

// The pad indexes below count registers within SW_MUX_CTL_PAD and SW_PAD_CTL_PAD. They are
// positions in those arrays, not byte offsets from this base.
inline constexpr std::uint32_t IOMUXC_BASE = 0x401F8000u;

// Index of a pad's registers in SW_MUX_CTL_PAD and SW_PAD_CTL_PAD: first pad of each group.
inline constexpr std::uint32_t IOMUXC_PAD_GPIO_EMC_00 = 0u;
// A pad's index is its group's first index plus its number in the group, so GPIO_AD_B0_03 is 42 +
// 3 = 45. The gaps between starts give the group sizes: 42 pads in EMC (0..41) and 16 in each of
// AD_B0, AD_B1, B0 and B1.
inline constexpr std::uint32_t IOMUXC_PAD_GPIO_AD_B0_00 = 42u;
inline constexpr std::uint32_t IOMUXC_PAD_GPIO_AD_B1_00 = 58u;
inline constexpr std::uint32_t IOMUXC_PAD_GPIO_B0_00 = 74u;
inline constexpr std::uint32_t IOMUXC_PAD_GPIO_B1_00 = 90u;
// SD_B0 spans 106..111, six pads, and SD_B1 starts at 112.
inline constexpr std::uint32_t IOMUXC_PAD_GPIO_SD_B0_00 = 106u;
inline constexpr std::uint32_t IOMUXC_PAD_GPIO_SD_B1_00 = 112u;

// SW_MUX_CTL_PAD: MUX_MODE is the ALT function, SION forces the pad's input path on
inline constexpr std::uint32_t IOMUXC_SW_MUX_CTL_PAD_MUX_MODE_SHIFT = 0u;
inline constexpr std::uint32_t IOMUXC_SW_MUX_CTL_PAD_MUX_MODE_MASK = 0x7u;
// MUX_MODE is 3 bits, so MUX_MODE(5) is 0x5 and MUX_MODE(8) is 0. SION at bit 4 combines by OR:
// MUX_MODE(5) | SION(1) is 0x15.
constexpr std::uint32_t IOMUXC_SW_MUX_CTL_PAD_MUX_MODE(std::uint32_t x) { return (x << IOMUXC_SW_MUX_CTL_PAD_MUX_MODE_SHIFT) & IOMUXC_SW_MUX_CTL_PAD_MUX_MODE_MASK; }
inline constexpr std::uint32_t IOMUXC_SW_MUX_CTL_PAD_SION_SHIFT = 4u;
inline constexpr std::uint32_t IOMUXC_SW_MUX_CTL_PAD_SION_MASK = 0x10u;
constexpr std::uint32_t IOMUXC_SW_MUX_CTL_PAD_SION(std::uint32_t x) { return (x << IOMUXC_SW_MUX_CTL_PAD_SION_SHIFT) & IOMUXC_SW_MUX_CTL_PAD_SION_MASK; }

// SW_PAD_CTL_PAD
inline constexpr std::uint32_t IOMUXC_SW_PAD_CTL_PAD_SRE_SHIFT = 0u;
inline constexpr std::uint32_t IOMUXC_SW_PAD_CTL_PAD_SRE_MASK = 0x1u;
constexpr std::uint32_t IOMUXC_SW_PAD_CTL_PAD_SRE(std::uint32_t x) { return (x << IOMUXC_SW_PAD_CTL_PAD_SRE_SHIFT) & IOMUXC_SW_PAD_CTL_PAD_SRE_MASK; }
inline constexpr std::uint32_t IOMUXC_SW_PAD_CTL_PAD_DSE_SHIFT = 3u;
inline constexpr std::uint32_t IOMUXC_SW_PAD_CTL_PAD_DSE_MASK = 0x38u;
// DSE is 3 bits at 3..5, so DSE(6) is 0x30. No function here sets bits 1..2, which lie between SRE
// and DSE.
constexpr std::uint32_t IOMUXC_SW_PAD_CTL_PAD_DSE(std::uint32_t x) { return (x << IOMUXC_SW_PAD_CTL_PAD_DSE_SHIFT) & IOMUXC_SW_PAD_CTL_PAD_DSE_MASK; }
inline constexpr std::uint32_t IOMUXC_SW_PAD_CTL_PAD_SPEED_SHIFT = 6u;
inline constexpr std::uint32_t IOMUXC_SW_PAD_CTL_PAD_SPEED_MASK = 0xC0u;
// SPEED is 2 bits at 6..7, so SPEED(3) is 0xC0. No field here covers bits 8..10, below ODE.
constexpr std::uint32_t IOMUXC_SW_PAD_CTL_PAD_SPEED(std::uint32_t x) { return (x << IOMUXC_SW_PAD_CTL_PAD_SPEED_SHIFT) & IOMUXC_SW_PAD_CTL_PAD_SPEED_MASK; }
inline constexpr std::uint32_t IOMUXC_SW_PAD_CTL_PAD_ODE_SHIFT = 11u;
inline constexpr std::uint32_t IOMUXC_SW_PAD_CTL_PAD_ODE_MASK = 0x800u;
constexpr std::uint32_t IOMUXC_SW_PAD_CTL_PAD_ODE(std::uint32_t x) { return (x << IOMUXC_SW_PAD_CTL_PAD_ODE_SHIFT) & IOMUXC_SW_PAD_CTL_PAD_ODE_MASK; }
inline constexpr std::uint32_t IOMUXC_SW_PAD_CTL_PAD_PKE_SHIFT = 12u;
inline constexpr std::uint32_t IOMUXC_SW_PAD_CTL_PAD_PKE_MASK = 0x1000u;
constexpr std::uint32_t IOMUXC_SW_PAD_CTL_PAD_PKE(std::uint32_t x) { return (x << IOMUXC_SW_PAD_CTL_PAD_PKE_SHIFT) & IOMUXC_SW_PAD_CTL_PAD_PKE_MASK; }
inline constexpr std::uint32_t IOMUXC_SW_PAD_CTL_PAD_PUE_SHIFT = 13u;
inline constexpr std::uint32_t IOMUXC_SW_PAD_CTL_PAD_PUE_MASK = 0x2000u;
constexpr std::uint32_t IOMUXC_SW_PAD_CTL_PAD_PUE(std::uint32_t x) { return (x << IOMUXC_SW_PAD_CTL_PAD_PUE_SHIFT) & IOMUXC_SW_PAD_CTL_PAD_PUE_MASK; }
inline constexpr std::uint32_t IOMUXC_SW_PAD_CTL_PAD_PUS_SHIFT = 14u;
inline constexpr std::uint32_t IOMUXC_SW_PAD_CTL_PAD_PUS_MASK = 0xC000u;
// PUS is the only 2-bit field above bit 11, and PUS(2) is 0x8000. A pad value is the OR of its
// fields, for example PKE(1) | PUE(1) | PUS(2) is 0xB000.
constexpr std::uint32_t IOMUXC_SW_PAD_CTL_PAD_PUS(std::uint32_t x) { return (x << IOMUXC_SW_PAD_CTL_PAD_PUS_SHIFT) & IOMUXC_SW_PAD_CTL_PAD_PUS_MASK; }
inline constexpr std::uint32_t IOMUXC_SW_PAD_CTL_PAD_HYS_SHIFT = 16u;
inline constexpr std::uint32_t IOMUXC_SW_PAD_CTL_PAD_HYS_MASK = 0x10000u;
constexpr std::uint32_t IOMUXC_SW_PAD_CTL_PAD_HYS(std::uint32_t x) { return (x << IOMUXC_SW_PAD_CTL_PAD_HYS_SHIFT) & IOMUXC_SW_PAD_CTL_PAD_HYS_MASK; }

// SELECT_INPUT
inline constexpr std::uint32_t IOMUXC_SELECT_INPUT_DAISY_SHIFT = 0u;
inline constexpr std::uint32_t IOMUXC_SELECT_INPUT_DAISY_MASK = 0x7u;
// DAISY is 3 bits, 0..7. Larger values wrap, so DAISY(9) is 1.
constexpr std::uint32_t IOMUXC_SELECT_INPUT_DAISY(std::uint32_t x) { return (x << IOMUXC_SELECT_INPUT_DAISY_SHIFT) & IOMUXC_SELECT_INPUT_DAISY_MASK; }
