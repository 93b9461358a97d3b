// Pin multiplexer (IOMUXC): per pad a mux register (function and forced input) and a pad
// control register (drive, speed, pulls, hysteresis), and the input-select (daisy) registers
// that choose which pad feeds a peripheral input. Pads are numbered in the order of the mux
// registers: GPIO_EMC_00..41, GPIO_AD_B0_00..15, GPIO_AD_B1_00..15, GPIO_B0_00..15,
// GPIO_B1_00..15, GPIO_SD_B0_00..05, GPIO_SD_B1_00..11.
#pragma once

#include <cstddef>

#include "device/fields/iomuxc.h"
#include "hw/reg.h"

struct IOMUXC_Type {
  reg32 RESERVED0[5];
  reg32 SW_MUX_CTL_PAD[124];  // 0x014
  reg32 SW_PAD_CTL_PAD[124];  // 0x204
  reg32 SELECT_INPUT[154];  // 0x3F4
};

#define IOMUXC (reinterpret_cast<IOMUXC_Type*>(IOMUXC_BASE))

static_assert(offsetof(IOMUXC_Type, SW_MUX_CTL_PAD) == 0x014 && offsetof(IOMUXC_Type, SW_PAD_CTL_PAD) == 0x204);
static_assert(offsetof(IOMUXC_Type, SELECT_INPUT) == 0x3F4 && sizeof(IOMUXC_Type) == 0x65C);
static_assert(offsetof(IOMUXC_Type, SW_MUX_CTL_PAD[IOMUXC_PAD_GPIO_AD_B0_00]) == 0x0BC);
static_assert(offsetof(IOMUXC_Type, SW_PAD_CTL_PAD[IOMUXC_PAD_GPIO_B1_00]) == 0x36C);
