// Pin multiplexing of the board: every pin either program uses, and the two panel control lines.
#pragma once

#include <cstdint>

#include "device/gpio.h"

#define BOARD_INITPINS_lcdEn_GPIO GPIO1
#define BOARD_INITPINS_lcdEn_PORT GPIO1
inline constexpr std::uint32_t BOARD_INITPINS_lcdEn_PIN = 11U;
#define BOARD_INITPINS_lcdRst_GPIO GPIO1
#define BOARD_INITPINS_lcdRst_PORT GPIO1
inline constexpr std::uint32_t BOARD_INITPINS_lcdRst_PIN = 24U;

void BOARD_InitBootPins(void);
void BOARD_InitPins(void);
