// Analog clock control (CCM_ANALOG): the PLLs with their fractional dividers (PFD), the
// miscellaneous analog controls, and the 24 MHz oscillator's registers (XTALOSC24M), which
// share the block's address space. Most registers have SET, CLR and TOG aliases at +4, +8 and
// +0xC: writing 1 bits sets, clears or inverts them in the register, 0 bits are ignored.
#pragma once

#include <cstddef>

#include "device/fields/ccm_analog.h"
#include "hw/reg.h"

struct CCM_ANALOG_Type {
  reg32 PLL_ARM;
  reg32 PLL_ARM_SET;
  reg32 PLL_ARM_CLR;
  reg32 PLL_ARM_TOG;
  reg32 PLL_USB1;
  reg32 PLL_USB1_SET;
  reg32 PLL_USB1_CLR;
  reg32 PLL_USB1_TOG;
  reg32 PLL_USB2;
  reg32 PLL_USB2_SET;
  reg32 PLL_USB2_CLR;
  reg32 PLL_USB2_TOG;
  reg32 PLL_SYS;
  reg32 PLL_SYS_SET;
  reg32 PLL_SYS_CLR;
  reg32 PLL_SYS_TOG;
  reg32 PLL_SYS_SS;
  reg32 RESERVED0[3];
  reg32 PLL_SYS_NUM;
  reg32 RESERVED1[3];
  reg32 PLL_SYS_DENOM;
  reg32 RESERVED2[3];
  reg32 PLL_AUDIO;
  reg32 PLL_AUDIO_SET;
  reg32 PLL_AUDIO_CLR;
  reg32 PLL_AUDIO_TOG;
  reg32 PLL_AUDIO_NUM;
  reg32 RESERVED3[3];
  reg32 PLL_AUDIO_DENOM;
  reg32 RESERVED4[3];
  reg32 PLL_VIDEO;
  reg32 PLL_VIDEO_SET;
  reg32 PLL_VIDEO_CLR;
  reg32 PLL_VIDEO_TOG;
  reg32 PLL_VIDEO_NUM;
  reg32 RESERVED5[3];
  reg32 PLL_VIDEO_DENOM;
  reg32 RESERVED6[3];
  reg32 RESERVED7[4];
  reg32 PLL_ENET;
  reg32 PLL_ENET_SET;
  reg32 PLL_ENET_CLR;
  reg32 PLL_ENET_TOG;
  reg32 PFD_480;
  reg32 PFD_480_SET;
  reg32 PFD_480_CLR;
  reg32 PFD_480_TOG;
  reg32 PFD_528;
  reg32 PFD_528_SET;
  reg32 PFD_528_CLR;
  reg32 PFD_528_TOG;
  reg32 RESERVED8[16];  // 0x110: power management unit
  reg32 MISC0;
  reg32 MISC0_SET;
  reg32 MISC0_CLR;
  reg32 MISC0_TOG;
  reg32 MISC1;
  reg32 MISC1_SET;
  reg32 MISC1_CLR;
  reg32 MISC1_TOG;
  reg32 MISC2;
  reg32 MISC2_SET;
  reg32 MISC2_CLR;
  reg32 MISC2_TOG;
  reg32 RESERVED9[60];
  // 0x270: the 24 MHz oscillator's registers (XTALOSC24M) share this block
  reg32 LOWPWR_CTRL;
  reg32 LOWPWR_CTRL_SET;
  reg32 LOWPWR_CTRL_CLR;
  reg32 LOWPWR_CTRL_TOG;
  reg32 RESERVED10[8];
  reg32 OSC_CONFIG0;
  reg32 OSC_CONFIG0_SET;
  reg32 OSC_CONFIG0_CLR;
  reg32 OSC_CONFIG0_TOG;
  reg32 OSC_CONFIG1;
  reg32 OSC_CONFIG1_SET;
  reg32 OSC_CONFIG1_CLR;
  reg32 OSC_CONFIG1_TOG;
  reg32 OSC_CONFIG2;
  reg32 OSC_CONFIG2_SET;
  reg32 OSC_CONFIG2_CLR;
  reg32 OSC_CONFIG2_TOG;
};

// The same block under the oscillator's own register names.
struct XTALOSC24M_Type {
  reg32 RESERVED0[84];
  reg32 MISC0;
  reg32 MISC0_SET;
  reg32 MISC0_CLR;
  reg32 MISC0_TOG;
  reg32 RESERVED1[68];
  reg32 LOWPWR_CTRL;
  reg32 LOWPWR_CTRL_SET;
  reg32 LOWPWR_CTRL_CLR;
  reg32 LOWPWR_CTRL_TOG;
  reg32 RESERVED2[8];
  reg32 OSC_CONFIG0;
  reg32 OSC_CONFIG0_SET;
  reg32 OSC_CONFIG0_CLR;
  reg32 OSC_CONFIG0_TOG;
  reg32 OSC_CONFIG1;
  reg32 OSC_CONFIG1_SET;
  reg32 OSC_CONFIG1_CLR;
  reg32 OSC_CONFIG1_TOG;
  reg32 OSC_CONFIG2;
  reg32 OSC_CONFIG2_SET;
  reg32 OSC_CONFIG2_CLR;
  reg32 OSC_CONFIG2_TOG;
};

#define CCM_ANALOG (reinterpret_cast<CCM_ANALOG_Type*>(CCM_ANALOG_BASE))
#define XTALOSC24M (reinterpret_cast<XTALOSC24M_Type*>(XTALOSC24M_BASE))

static_assert(offsetof(CCM_ANALOG_Type, PLL_SYS) == 0x30 && offsetof(CCM_ANALOG_Type, PLL_SYS_DENOM) == 0x60);
static_assert(offsetof(CCM_ANALOG_Type, PLL_AUDIO) == 0x70 && offsetof(CCM_ANALOG_Type, PLL_VIDEO) == 0xA0);
static_assert(offsetof(CCM_ANALOG_Type, PLL_VIDEO_DENOM) == 0xC0 && offsetof(CCM_ANALOG_Type, PLL_ENET) == 0xE0);
static_assert(offsetof(CCM_ANALOG_Type, PFD_528) == 0x100 && offsetof(CCM_ANALOG_Type, MISC0) == 0x150);
static_assert(offsetof(CCM_ANALOG_Type, MISC2_TOG) == 0x17C && offsetof(CCM_ANALOG_Type, LOWPWR_CTRL) == 0x270);
static_assert(offsetof(CCM_ANALOG_Type, OSC_CONFIG0) == 0x2A0 && offsetof(CCM_ANALOG_Type, OSC_CONFIG2_TOG) == 0x2CC);
static_assert(offsetof(XTALOSC24M_Type, MISC0) == 0x150 && offsetof(XTALOSC24M_Type, LOWPWR_CTRL) == 0x270);
static_assert(offsetof(XTALOSC24M_Type, OSC_CONFIG2) == 0x2C0 && sizeof(XTALOSC24M_Type) == sizeof(CCM_ANALOG_Type));
