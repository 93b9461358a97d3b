// Clock tree of the board: the run mode both programs use (core 600 MHz, IPG 150 MHz, SEMC root
// from the system PLL's PFD2).
#pragma once

#include <cstdint>

#include "drivers/fsl_clock.h"

inline constexpr std::uint32_t BOARD_XTAL0_CLK_HZ = 24000000u;
inline constexpr std::uint32_t BOARD_BOOTCLOCKRUN_CORE_CLOCK = 600000000u;

extern const clock_arm_pll_config_t armPllConfig_BOARD_BootClockRUN;
extern const clock_sys_pll_config_t sysPllConfig_BOARD_BootClockRUN;
extern const clock_enet_pll_config_t enetPllConfig_BOARD_BootClockRUN;

void BOARD_InitBootClocks(void);
void BOARD_BootClockRUN(void);
