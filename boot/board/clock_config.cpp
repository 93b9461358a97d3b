/*
 * Sets up the board's run-mode clock tree through BOARD_BootClockRUN, which BOARD_InitBootClocks
 * simply calls. Core and AHB first move onto the 24 MHz oscillator, the core supply is raised and
 * awaited, and each peripheral root is gated before its dividers and selectors change. The ARM and
 * system PLLs and their PFDs are then programmed from the constant settings below, the audio, ENET
 * and USB2 PLLs are left bypassed, and the video PLL is locked. Only after that do core and AHB
 * return to the ARM PLL, and SystemCoreClock is written last.
 */
#include "board/clock_config.h"

#include "device/rt1052.h"
#include "drivers/fsl_iomuxc.h"

// Loop divider 100 on the 24 MHz crystal gives 1200 MHz; the ARM divider setting 1 later halves it
// to the 600 MHz core.
const clock_arm_pll_config_t armPllConfig_BOARD_BootClockRUN = {
    .loopDivider = 100,  // 1200 MHz
    .src = 0,
};

// Loop divider 1 selects 22 x 24 MHz = 528 MHz; numerator 0 over denominator 1 adds no fraction,
// and spread spectrum stays off.
const clock_sys_pll_config_t sysPllConfig_BOARD_BootClockRUN = {
    .loopDivider = 1,  // 528 MHz
    .numerator = 0,
    .denominator = 1,
    .src = 0,
    .ss_stop = 0,
    .ss_enable = 0,
    .ss_step = 0,
};

const clock_enet_pll_config_t enetPllConfig_BOARD_BootClockRUN = {
    .enableClkOutput = true,
    .enableClkOutput25M = true,
    .loopDivider = 1,
    .src = 0,
};

void BOARD_InitBootClocks(void) { BOARD_BootClockRUN(); }

// The loader runs in place from the serial NOR flash: the FlexSPI root and gate and the USB1
// PLL with its PFDs are never written here.
void BOARD_BootClockRUN(void) {
  // 1 MHz reference from the crystal.
  XTALOSC24M->OSC_CONFIG2 |= XTALOSC24M_OSC_CONFIG2_ENABLE_1M_MASK;
  XTALOSC24M->OSC_CONFIG2 &= ~XTALOSC24M_OSC_CONFIG2_MUX_1M_MASK;

  CLOCK_SetXtalFreq(BOARD_XTAL0_CLK_HZ);
  CLOCK_InitExternalClk(false);
  CLOCK_InitRcOsc24M();
  CLOCK_SwitchOsc(kCLOCK_XtalOsc);
  CCM->CCR = (CCM->CCR & ~CCM_CCR_OSCNT_MASK) | CCM_CCR_OSCNT(127);

  // Core and AHB run from the oscillator while the supply, the dividers and the PLLs change.
  CLOCK_SetMux(kCLOCK_PeriphClk2Mux, 1);
  // The clk2 selector is written before the peripheral mux switches to it, so the core never runs
  // from whatever clk2 had selected before.
  CLOCK_SetMux(kCLOCK_PeriphMux, 1);

  // VDD_SOC 1.275 V before the core goes to 600 MHz.
  DCDC->REG3 = (DCDC->REG3 & ~DCDC_REG3_TRG_MASK) | DCDC_REG3_TRG(0x13);
  // Waits with no timeout until the converter reports its output settled; if it never does, the
  // set-up stops here.
  while ((DCDC->REG0 & DCDC_REG0_STS_DC_OK_MASK) == 0u) {
  }

  CLOCK_SetDiv(kCLOCK_AhbDiv, 0);
  CLOCK_DisableClock(kCLOCK_Adc1);
  CLOCK_DisableClock(kCLOCK_Adc2);
  CLOCK_DisableClock(kCLOCK_Xbar1);
  CLOCK_DisableClock(kCLOCK_Xbar2);
  CLOCK_DisableClock(kCLOCK_Xbar3);
  // Divider setting 3 divides by 4: 600 MHz / 4 = 150 MHz IPG.
  CLOCK_SetDiv(kCLOCK_IpgDiv, 3);
  CLOCK_SetDiv(kCLOCK_ArmDiv, 1);
  CLOCK_SetDiv(kCLOCK_PeriphClk2Div, 0);
  CLOCK_DisableClock(kCLOCK_Gpt1);
  CLOCK_DisableClock(kCLOCK_Gpt1S);
  CLOCK_DisableClock(kCLOCK_Gpt2);
  CLOCK_DisableClock(kCLOCK_Gpt2S);
  CLOCK_DisableClock(kCLOCK_Pit);
  // Setting 0x20 divides by 33; with the perclk selector set to 0 further down, the root is 150
  // MHz / 33, about 4.5 MHz.
  CLOCK_SetDiv(kCLOCK_PerclkDiv, 0x20);

  // Peripheral roots: each root's gates off before its dividers and selectors change.
  CLOCK_DisableClock(kCLOCK_Usdhc1);
  CLOCK_SetDiv(kCLOCK_Usdhc1Div, 1);
  CLOCK_SetMux(kCLOCK_Usdhc1Mux, 0);
  CLOCK_DisableClock(kCLOCK_Usdhc2);
  CLOCK_SetDiv(kCLOCK_Usdhc2Div, 1);
  CLOCK_SetMux(kCLOCK_Usdhc2Mux, 0);
  // Nothing runs from or reads the SDRAM yet, so its root may change.
  CLOCK_DisableClock(kCLOCK_Semc);
  CLOCK_SetDiv(kCLOCK_SemcDiv, 1);
  CLOCK_SetMux(kCLOCK_SemcAltMux, 0);
  // Selector 1 takes the alternate path, and alternate 0 is the system PLL's PFD2; the divider
  // setting 1 halves it.
  CLOCK_SetMux(kCLOCK_SemcMux, 1);
  CLOCK_DisableClock(kCLOCK_Csi);
  CLOCK_SetDiv(kCLOCK_CsiDiv, 1);
  CLOCK_SetMux(kCLOCK_CsiMux, 0);
  CLOCK_DisableClock(kCLOCK_Lpspi1);
  CLOCK_DisableClock(kCLOCK_Lpspi2);
  CLOCK_DisableClock(kCLOCK_Lpspi3);
  CLOCK_DisableClock(kCLOCK_Lpspi4);
  CLOCK_SetDiv(kCLOCK_LpspiDiv, 4);
  CLOCK_SetMux(kCLOCK_LpspiMux, 2);
  CLOCK_DisableClock(kCLOCK_Trace);
  CLOCK_SetDiv(kCLOCK_TraceDiv, 3);
  CLOCK_SetMux(kCLOCK_TraceMux, 2);
  CLOCK_DisableClock(kCLOCK_Sai1);
  CLOCK_SetDiv(kCLOCK_Sai1PreDiv, 3);
  CLOCK_SetDiv(kCLOCK_Sai1Div, 1);
  CLOCK_SetMux(kCLOCK_Sai1Mux, 0);
  CLOCK_DisableClock(kCLOCK_Sai2);
  CLOCK_SetDiv(kCLOCK_Sai2PreDiv, 3);
  CLOCK_SetDiv(kCLOCK_Sai2Div, 1);
  CLOCK_SetMux(kCLOCK_Sai2Mux, 0);
  CLOCK_DisableClock(kCLOCK_Sai3);
  CLOCK_SetDiv(kCLOCK_Sai3PreDiv, 3);
  CLOCK_SetDiv(kCLOCK_Sai3Div, 1);
  CLOCK_SetMux(kCLOCK_Sai3Mux, 0);
  CLOCK_DisableClock(kCLOCK_Lpi2c1);
  CLOCK_DisableClock(kCLOCK_Lpi2c2);
  CLOCK_DisableClock(kCLOCK_Lpi2c3);
  CLOCK_SetDiv(kCLOCK_Lpi2cDiv, 0);
  CLOCK_SetMux(kCLOCK_Lpi2cMux, 0);
  CLOCK_DisableClock(kCLOCK_Can1);
  CLOCK_DisableClock(kCLOCK_Can2);
  CLOCK_DisableClock(kCLOCK_Can1S);
  CLOCK_DisableClock(kCLOCK_Can2S);
  CLOCK_SetDiv(kCLOCK_CanDiv, 1);
  CLOCK_SetMux(kCLOCK_CanMux, 2);
  CLOCK_DisableClock(kCLOCK_Lpuart1);
  CLOCK_DisableClock(kCLOCK_Lpuart2);
  CLOCK_DisableClock(kCLOCK_Lpuart3);
  CLOCK_DisableClock(kCLOCK_Lpuart4);
  CLOCK_DisableClock(kCLOCK_Lpuart5);
  CLOCK_DisableClock(kCLOCK_Lpuart6);
  CLOCK_DisableClock(kCLOCK_Lpuart7);
  CLOCK_DisableClock(kCLOCK_Lpuart8);
  CLOCK_SetDiv(kCLOCK_UartDiv, 0);
  CLOCK_SetMux(kCLOCK_UartMux, 1);
  CLOCK_DisableClock(kCLOCK_LcdPixel);
  CLOCK_SetDiv(kCLOCK_LcdifPreDiv, 1);
  CLOCK_SetDiv(kCLOCK_LcdifDiv, 5);
  CLOCK_SetMux(kCLOCK_LcdifPreMux, 5);
  CLOCK_DisableClock(kCLOCK_Spdif);
  CLOCK_SetDiv(kCLOCK_Spdif0PreDiv, 1);
  CLOCK_SetDiv(kCLOCK_Spdif0Div, 7);
  CLOCK_SetMux(kCLOCK_SpdifMux, 3);
  CLOCK_DisableClock(kCLOCK_Flexio1);
  CLOCK_SetDiv(kCLOCK_Flexio1PreDiv, 1);
  CLOCK_SetDiv(kCLOCK_Flexio1Div, 7);
  CLOCK_SetMux(kCLOCK_Flexio1Mux, 3);
  CLOCK_DisableClock(kCLOCK_Flexio2);
  CLOCK_SetDiv(kCLOCK_Flexio2PreDiv, 1);
  CLOCK_SetDiv(kCLOCK_Flexio2Div, 5);
  CLOCK_SetMux(kCLOCK_Flexio2Mux, 3);
  CLOCK_SetMux(kCLOCK_Pll3SwMux, 0);

  CLOCK_InitArmPll(&armPllConfig_BOARD_BootClockRUN);
  CLOCK_InitSysPll(&sysPllConfig_BOARD_BootClockRUN);
  CLOCK_InitSysPfd(kCLOCK_Pfd0, 32);
  CLOCK_InitSysPfd(kCLOCK_Pfd1, 16);
  // PFD2 runs at 528 MHz x 18 / 29, about 327.7 MHz, so the SEMC root gets about 164 MHz.
  CLOCK_InitSysPfd(kCLOCK_Pfd2, 29);
  CLOCK_InitSysPfd(kCLOCK_Pfd3, 16);
  CCM_ANALOG->PLL_SYS &= ~CCM_ANALOG_PLL_SYS_PFD_OFFSET_EN_MASK;

  // Audio PLL off; its output carries the bypass reference.
  CLOCK_DeinitAudioPll();
  CLOCK_SetPllBypass(CCM_ANALOG, kCLOCK_PllAudio, true);
  CCM_ANALOG->MISC2 &= ~CCM_ANALOG_MISC2_AUDIO_DIV_LSB_MASK;
  CCM_ANALOG->MISC2 &= ~CCM_ANALOG_MISC2_AUDIO_DIV_MSB_MASK;
  CCM_ANALOG->PLL_AUDIO |= CCM_ANALOG_PLL_AUDIO_ENABLE_MASK;

  // Video PLL: 24 MHz x 30 / 2 = 360 MHz.
  CCM_ANALOG->PLL_VIDEO &= ~CCM_ANALOG_PLL_VIDEO_ENABLE_MASK;
  // Bypass stays on, with the oscillator as its source, while the loop and post dividers are
  // rewritten, so the LCD root never sees a half-programmed PLL.
  CCM_ANALOG->PLL_VIDEO = (CCM_ANALOG->PLL_VIDEO & ~CCM_ANALOG_PLL_VIDEO_BYPASS_CLK_SRC_MASK) |
                          CCM_ANALOG_PLL_VIDEO_BYPASS_MASK | CCM_ANALOG_PLL_VIDEO_BYPASS_CLK_SRC(0);
  CCM_ANALOG->PLL_VIDEO_NUM = CCM_ANALOG_PLL_VIDEO_NUM_A(0);
  CCM_ANALOG->PLL_VIDEO_DENOM = CCM_ANALOG_PLL_VIDEO_DENOM_B(1);
  // The new PLL_VIDEO value is built from one read, so the divider, power-down and post-divider
  // fields change together in a single write.
  const std::uint32_t video = (CCM_ANALOG->PLL_VIDEO & ~(CCM_ANALOG_PLL_VIDEO_DIV_SELECT_MASK |
                                                         CCM_ANALOG_PLL_VIDEO_POWERDOWN_MASK |
                                                         CCM_ANALOG_PLL_VIDEO_POST_DIV_SELECT_MASK)) |
                              CCM_ANALOG_PLL_VIDEO_DIV_SELECT(30) | CCM_ANALOG_PLL_VIDEO_ENABLE_MASK |
                              CCM_ANALOG_PLL_VIDEO_POST_DIV_SELECT(1);
  // Clearing VIDEO_DIV adds no further divide after the post divider, which keeps the 360 MHz
  // result exact.
  CCM_ANALOG->MISC2 &= ~CCM_ANALOG_MISC2_VIDEO_DIV_MASK;  // between the read and the write of PLL_VIDEO
  CCM_ANALOG->PLL_VIDEO = video;
  // No timeout here either: the bypass is cleared only after the lock bit sets.
  while ((CCM_ANALOG->PLL_VIDEO & CCM_ANALOG_PLL_VIDEO_LOCK_MASK) == 0u) {
  }
  CCM_ANALOG->PLL_VIDEO &= ~CCM_ANALOG_PLL_VIDEO_PFD_OFFSET_EN_MASK;
  CLOCK_SetPllBypass(CCM_ANALOG, kCLOCK_PllVideo, false);

  // ENET PLL: locked, then bypassed; both outputs carry the reference.
  CLOCK_InitEnetPll(&enetPllConfig_BOARD_BootClockRUN);
  CCM_ANALOG->PLL_ENET &= ~CCM_ANALOG_PLL_ENET_PFD_OFFSET_EN_MASK;
  // The ENET PLL is locked first and only then bypassed, so its outputs carry the reference clock
  // rather than a partly started PLL.
  CLOCK_SetPllBypass(CCM_ANALOG, kCLOCK_PllEnet, true);

  // USB2 PLL off; its output carries the bypass reference.
  CLOCK_DeinitUsb2Pll();
  CLOCK_SetPllBypass(CCM_ANALOG, kCLOCK_PllUsb2, true);
  CCM_ANALOG->PLL_USB2 |= CCM_ANALOG_PLL_USB2_ENABLE_MASK;

  // Core and AHB back onto the ARM PLL, now locked, with the supply at its target.
  CLOCK_SetMux(kCLOCK_PrePeriphMux, 3);
  // The pre-peripheral selector is written first, so the peripheral mux switches onto the locked
  // ARM PLL path. The clk2 selector changes only after the core has left it.
  CLOCK_SetMux(kCLOCK_PeriphMux, 0);
  CLOCK_SetMux(kCLOCK_PeriphClk2Mux, 0);
  CLOCK_SetMux(kCLOCK_PerclkMux, 0);

  // Clock outputs: both end disabled.
  CCM_ANALOG->MISC1 &= ~CCM_ANALOG_MISC1_LVDS1_CLK_SEL_MASK;
  CCM->CCOSR &= ~CCM_CCOSR_CLKO1_DIV_MASK;
  CCM->CCOSR = (CCM->CCOSR & ~CCM_CCOSR_CLKO1_SEL_MASK) | CCM_CCOSR_CLKO1_SEL(1);
  CCM->CCOSR &= ~CCM_CCOSR_CLKO2_DIV_MASK;
  CCM->CCOSR = (CCM->CCOSR & ~CCM_CCOSR_CLKO2_SEL_MASK) | CCM_CCOSR_CLKO2_SEL(0x12);
  CCM->CCOSR &= ~CCM_CCOSR_CLK_OUT_SEL_MASK;
  // The output sources and dividers are written above, but clearing both enables here keeps both
  // pins quiet.
  CCM->CCOSR &= ~CCM_CCOSR_CLKO1_EN_MASK;
  CCM->CCOSR &= ~CCM_CCOSR_CLKO2_EN_MASK;

  IOMUXC_SetSaiMClkClockSource(IOMUXC_GPR, kIOMUXC_GPR_SAI1MClk1Sel, 0);
  IOMUXC_SetSaiMClkClockSource(IOMUXC_GPR, kIOMUXC_GPR_SAI1MClk2Sel, 0);
  IOMUXC_SetSaiMClkClockSource(IOMUXC_GPR, kIOMUXC_GPR_SAI1MClk3Sel, 0);
  IOMUXC_SetSaiMClkClockSource(IOMUXC_GPR, kIOMUXC_GPR_SAI2MClk3Sel, 0);
  IOMUXC_SetSaiMClkClockSource(IOMUXC_GPR, kIOMUXC_GPR_SAI3MClk3Sel, 0);
  IOMUXC_MQSConfig(IOMUXC_GPR, kIOMUXC_MqsPwmOverSampleRate32, 0);
  IOMUXC_EnableMode(IOMUXC_GPR, kIOMUXC_GPR_ENET1RefClkMode, false);
  IOMUXC_GPR->GPR5 &= ~IOMUXC_GPR_GPR5_VREF_1M_CLK_GPT1_MASK;
  IOMUXC_GPR->GPR5 &= ~IOMUXC_GPR_GPR5_VREF_1M_CLK_GPT2_MASK;

  // This is a stored constant, not a value read back from the registers. Any change to the ARM PLL
  // or the ARM divider must also change BOARD_BOOTCLOCKRUN_CORE_CLOCK, or the kernel's tick
  // derived from it will be wrong.
  SystemCoreClock = BOARD_BOOTCLOCKRUN_CORE_CLOCK;
}
