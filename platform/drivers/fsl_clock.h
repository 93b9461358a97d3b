// Clock driver: the 24 MHz oscillator, the CCM's root selectors, dividers and gates, the PLLs
// and their fractional dividers, and the frequencies the registers produce.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "device/ccm.h"
#include "device/ccm_analog.h"

// ---- oscillator -----------------------------------------------------------------------------

// Frequency of the crystal on the board's 24 MHz oscillator input; every frequency query
// starts from it. Zero until CLOCK_SetXtalFreq.
extern volatile std::uint32_t g_xtalFreq;

inline void CLOCK_SetXtalFreq(std::uint32_t freq) { g_xtalFreq = freq; }

enum clock_osc_t : std::uint8_t {
  kCLOCK_RcOsc = 0,
  kCLOCK_XtalOsc = 1,
};

// Powers the crystal oscillator and returns once it reports stable. An external clock driven
// into the oscillator (bypassXtalOsc) is not supported.
void CLOCK_InitExternalClk(bool bypassXtalOsc);
void CLOCK_InitRcOsc24M();
// Chooses where the 24 MHz oscillator clock comes from.
void CLOCK_SwitchOsc(clock_osc_t osc);

// ---- root selectors and dividers ------------------------------------------------------------

// A selector or divider field of the CCM packed into one value: the register's offset (bits
// 7:0), the field's position (12:8), its width mask (25:13) and the CDHIPR bit that signals the
// change's handshake (31:26; 0x20 for none).
constexpr std::uint32_t CCM_TUPLE(std::uint32_t offset, std::uint32_t shift, std::uint32_t mask,
                                  std::uint32_t busyShift) {
  return (offset & 0xFFu) | (shift << 8) | (mask << 13) | (busyShift << 26);
}
inline constexpr std::uint32_t CCM_NO_BUSY_WAIT = 0x20u;

constexpr std::uint32_t CCM_FIELD(std::size_t offset, std::uint32_t mask, std::uint32_t busyShift) {
  const auto shift = static_cast<std::uint32_t>(std::countr_zero(mask));
  return CCM_TUPLE(static_cast<std::uint32_t>(offset), shift, mask >> shift, busyShift);
}

enum clock_mux_t : std::uint32_t {
  kCLOCK_Pll3SwMux = CCM_FIELD(offsetof(CCM_Type, CCSR), CCM_CCSR_PLL3_SW_CLK_SEL_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_PeriphMux = CCM_FIELD(offsetof(CCM_Type, CBCDR), CCM_CBCDR_PERIPH_CLK_SEL_MASK, CCM_CDHIPR_PERIPH_CLK_SEL_BUSY_SHIFT),
  kCLOCK_SemcAltMux = CCM_FIELD(offsetof(CCM_Type, CBCDR), CCM_CBCDR_SEMC_ALT_CLK_SEL_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_SemcMux = CCM_FIELD(offsetof(CCM_Type, CBCDR), CCM_CBCDR_SEMC_CLK_SEL_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_PrePeriphMux = CCM_FIELD(offsetof(CCM_Type, CBCMR), CCM_CBCMR_PRE_PERIPH_CLK_SEL_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_TraceMux = CCM_FIELD(offsetof(CCM_Type, CBCMR), CCM_CBCMR_TRACE_CLK_SEL_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_PeriphClk2Mux = CCM_FIELD(offsetof(CCM_Type, CBCMR), CCM_CBCMR_PERIPH_CLK2_SEL_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_LpspiMux = CCM_FIELD(offsetof(CCM_Type, CBCMR), CCM_CBCMR_LPSPI_CLK_SEL_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_FlexspiMux = CCM_FIELD(offsetof(CCM_Type, CSCMR1), CCM_CSCMR1_FLEXSPI_CLK_SEL_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_Usdhc2Mux = CCM_FIELD(offsetof(CCM_Type, CSCMR1), CCM_CSCMR1_USDHC2_CLK_SEL_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_Usdhc1Mux = CCM_FIELD(offsetof(CCM_Type, CSCMR1), CCM_CSCMR1_USDHC1_CLK_SEL_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_Sai3Mux = CCM_FIELD(offsetof(CCM_Type, CSCMR1), CCM_CSCMR1_SAI3_CLK_SEL_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_Sai2Mux = CCM_FIELD(offsetof(CCM_Type, CSCMR1), CCM_CSCMR1_SAI2_CLK_SEL_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_Sai1Mux = CCM_FIELD(offsetof(CCM_Type, CSCMR1), CCM_CSCMR1_SAI1_CLK_SEL_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_PerclkMux = CCM_FIELD(offsetof(CCM_Type, CSCMR1), CCM_CSCMR1_PERCLK_CLK_SEL_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_Flexio2Mux = CCM_FIELD(offsetof(CCM_Type, CSCMR2), CCM_CSCMR2_FLEXIO2_CLK_SEL_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_CanMux = CCM_FIELD(offsetof(CCM_Type, CSCMR2), CCM_CSCMR2_CAN_CLK_SEL_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_UartMux = CCM_FIELD(offsetof(CCM_Type, CSCDR1), CCM_CSCDR1_UART_CLK_SEL_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_SpdifMux = CCM_FIELD(offsetof(CCM_Type, CDCDR), CCM_CDCDR_SPDIF0_CLK_SEL_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_Flexio1Mux = CCM_FIELD(offsetof(CCM_Type, CDCDR), CCM_CDCDR_FLEXIO1_CLK_SEL_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_Lpi2cMux = CCM_FIELD(offsetof(CCM_Type, CSCDR2), CCM_CSCDR2_LPI2C_CLK_SEL_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_LcdifPreMux = CCM_FIELD(offsetof(CCM_Type, CSCDR2), CCM_CSCDR2_LCDIF_PRE_CLK_SEL_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_CsiMux = CCM_FIELD(offsetof(CCM_Type, CSCDR3), CCM_CSCDR3_CSI_CLK_SEL_MASK, CCM_NO_BUSY_WAIT),
};

enum clock_div_t : std::uint32_t {
  kCLOCK_ArmDiv = CCM_FIELD(offsetof(CCM_Type, CACRR), CCM_CACRR_ARM_PODF_MASK, CCM_CDHIPR_ARM_PODF_BUSY_SHIFT),
  kCLOCK_PeriphClk2Div = CCM_FIELD(offsetof(CCM_Type, CBCDR), CCM_CBCDR_PERIPH_CLK2_PODF_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_SemcDiv = CCM_FIELD(offsetof(CCM_Type, CBCDR), CCM_CBCDR_SEMC_PODF_MASK, CCM_CDHIPR_SEMC_PODF_BUSY_SHIFT),
  kCLOCK_AhbDiv = CCM_FIELD(offsetof(CCM_Type, CBCDR), CCM_CBCDR_AHB_PODF_MASK, CCM_CDHIPR_AHB_PODF_BUSY_SHIFT),
  kCLOCK_IpgDiv = CCM_FIELD(offsetof(CCM_Type, CBCDR), CCM_CBCDR_IPG_PODF_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_LpspiDiv = CCM_FIELD(offsetof(CCM_Type, CBCMR), CCM_CBCMR_LPSPI_PODF_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_LcdifDiv = CCM_FIELD(offsetof(CCM_Type, CBCMR), CCM_CBCMR_LCDIF_PODF_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_FlexspiDiv = CCM_FIELD(offsetof(CCM_Type, CSCMR1), CCM_CSCMR1_FLEXSPI_PODF_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_PerclkDiv = CCM_FIELD(offsetof(CCM_Type, CSCMR1), CCM_CSCMR1_PERCLK_PODF_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_CanDiv = CCM_FIELD(offsetof(CCM_Type, CSCMR2), CCM_CSCMR2_CAN_CLK_PODF_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_TraceDiv = CCM_FIELD(offsetof(CCM_Type, CSCDR1), CCM_CSCDR1_TRACE_PODF_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_Usdhc2Div = CCM_FIELD(offsetof(CCM_Type, CSCDR1), CCM_CSCDR1_USDHC2_PODF_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_Usdhc1Div = CCM_FIELD(offsetof(CCM_Type, CSCDR1), CCM_CSCDR1_USDHC1_PODF_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_UartDiv = CCM_FIELD(offsetof(CCM_Type, CSCDR1), CCM_CSCDR1_UART_CLK_PODF_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_Flexio2Div = CCM_FIELD(offsetof(CCM_Type, CS1CDR), CCM_CS1CDR_FLEXIO2_CLK_PODF_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_Sai3PreDiv = CCM_FIELD(offsetof(CCM_Type, CS1CDR), CCM_CS1CDR_SAI3_CLK_PRED_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_Sai3Div = CCM_FIELD(offsetof(CCM_Type, CS1CDR), CCM_CS1CDR_SAI3_CLK_PODF_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_Flexio2PreDiv = CCM_FIELD(offsetof(CCM_Type, CS1CDR), CCM_CS1CDR_FLEXIO2_CLK_PRED_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_Sai1PreDiv = CCM_FIELD(offsetof(CCM_Type, CS1CDR), CCM_CS1CDR_SAI1_CLK_PRED_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_Sai1Div = CCM_FIELD(offsetof(CCM_Type, CS1CDR), CCM_CS1CDR_SAI1_CLK_PODF_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_Sai2PreDiv = CCM_FIELD(offsetof(CCM_Type, CS2CDR), CCM_CS2CDR_SAI2_CLK_PRED_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_Sai2Div = CCM_FIELD(offsetof(CCM_Type, CS2CDR), CCM_CS2CDR_SAI2_CLK_PODF_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_Spdif0PreDiv = CCM_FIELD(offsetof(CCM_Type, CDCDR), CCM_CDCDR_SPDIF0_CLK_PRED_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_Spdif0Div = CCM_FIELD(offsetof(CCM_Type, CDCDR), CCM_CDCDR_SPDIF0_CLK_PODF_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_Flexio1PreDiv = CCM_FIELD(offsetof(CCM_Type, CDCDR), CCM_CDCDR_FLEXIO1_CLK_PRED_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_Flexio1Div = CCM_FIELD(offsetof(CCM_Type, CDCDR), CCM_CDCDR_FLEXIO1_CLK_PODF_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_Lpi2cDiv = CCM_FIELD(offsetof(CCM_Type, CSCDR2), CCM_CSCDR2_LPI2C_CLK_PODF_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_LcdifPreDiv = CCM_FIELD(offsetof(CCM_Type, CSCDR2), CCM_CSCDR2_LCDIF_PRED_MASK, CCM_NO_BUSY_WAIT),
  kCLOCK_CsiDiv = CCM_FIELD(offsetof(CCM_Type, CSCDR3), CCM_CSCDR3_CSI_PODF_MASK, CCM_NO_BUSY_WAIT),
};

// Writes the field and leaves the register's other bits; where the field has a handshake,
// returns once the CCM has taken the change.
void CLOCK_SetMux(clock_mux_t mux, std::uint32_t value);
void CLOCK_SetDiv(clock_div_t divider, std::uint32_t value);

// ---- gates ----------------------------------------------------------------------------------

// A clock gate: (CCGR register index << 8) | position of its two-bit field.
constexpr std::uint32_t CCM_GATE(std::uint32_t ccgr, std::uint32_t cg) { return (ccgr << 8) | (2u * cg); }

enum clock_ip_name_t : std::uint32_t {
  kCLOCK_Can1 = CCM_GATE(0, 7),
  kCLOCK_Can1S = CCM_GATE(0, 8),
  kCLOCK_Can2 = CCM_GATE(0, 9),
  kCLOCK_Can2S = CCM_GATE(0, 10),
  kCLOCK_Trace = CCM_GATE(0, 11),
  kCLOCK_Gpt2 = CCM_GATE(0, 12),
  kCLOCK_Gpt2S = CCM_GATE(0, 13),
  kCLOCK_Lpuart2 = CCM_GATE(0, 14),
  kCLOCK_Lpuart3 = CCM_GATE(0, 6),
  kCLOCK_Gpio2 = CCM_GATE(0, 15),

  kCLOCK_Lpspi1 = CCM_GATE(1, 0),
  kCLOCK_Lpspi2 = CCM_GATE(1, 1),
  kCLOCK_Lpspi3 = CCM_GATE(1, 2),
  kCLOCK_Lpspi4 = CCM_GATE(1, 3),
  kCLOCK_Adc2 = CCM_GATE(1, 4),
  kCLOCK_Pit = CCM_GATE(1, 6),
  kCLOCK_Adc1 = CCM_GATE(1, 8),
  kCLOCK_SemcExsc = CCM_GATE(1, 9),
  kCLOCK_Gpt1 = CCM_GATE(1, 10),
  kCLOCK_Gpt1S = CCM_GATE(1, 11),
  kCLOCK_Lpuart4 = CCM_GATE(1, 12),
  kCLOCK_Gpio1 = CCM_GATE(1, 13),
  kCLOCK_Gpio5 = CCM_GATE(1, 15),

  kCLOCK_Csi = CCM_GATE(2, 1),
  kCLOCK_Lpi2c1 = CCM_GATE(2, 3),
  kCLOCK_Lpi2c2 = CCM_GATE(2, 4),
  kCLOCK_Lpi2c3 = CCM_GATE(2, 5),
  kCLOCK_Xbar3 = CCM_GATE(2, 7),
  kCLOCK_Xbar1 = CCM_GATE(2, 11),
  kCLOCK_Xbar2 = CCM_GATE(2, 12),
  kCLOCK_Gpio3 = CCM_GATE(2, 13),
  kCLOCK_Lcd = CCM_GATE(2, 14),

  kCLOCK_Flexio2 = CCM_GATE(3, 0),
  kCLOCK_Lpuart5 = CCM_GATE(3, 1),
  kCLOCK_Semc = CCM_GATE(3, 2),
  kCLOCK_Lpuart6 = CCM_GATE(3, 3),
  kCLOCK_LcdPixel = CCM_GATE(3, 5),
  kCLOCK_Gpio4 = CCM_GATE(3, 6),

  kCLOCK_Iomuxc = CCM_GATE(4, 1),

  kCLOCK_Flexio1 = CCM_GATE(5, 1),
  kCLOCK_Spdif = CCM_GATE(5, 7),
  kCLOCK_Sai1 = CCM_GATE(5, 9),
  kCLOCK_Sai2 = CCM_GATE(5, 10),
  kCLOCK_Sai3 = CCM_GATE(5, 11),
  kCLOCK_Lpuart1 = CCM_GATE(5, 12),
  kCLOCK_Lpuart7 = CCM_GATE(5, 13),

  kCLOCK_Usdhc1 = CCM_GATE(6, 1),
  kCLOCK_Usdhc2 = CCM_GATE(6, 2),
  kCLOCK_FlexSpi = CCM_GATE(6, 5),
  kCLOCK_Lpuart8 = CCM_GATE(6, 7),
  kCLOCK_Timer4 = CCM_GATE(6, 8),
  kCLOCK_Lpi2c4 = CCM_GATE(6, 12),
};

enum clock_gate_value_t : std::uint8_t {
  kCLOCK_ClockNotNeeded = 0,
  kCLOCK_ClockNeededRun = 1,
  kCLOCK_ClockNeededRunWait = 3,
};

void CLOCK_ControlGate(clock_ip_name_t name, clock_gate_value_t value);
inline void CLOCK_EnableClock(clock_ip_name_t name) { CLOCK_ControlGate(name, kCLOCK_ClockNeededRunWait); }
inline void CLOCK_DisableClock(clock_ip_name_t name) { CLOCK_ControlGate(name, kCLOCK_ClockNotNeeded); }

// ---- PLLs -----------------------------------------------------------------------------------

// A PLL output: (offset of its control register << 16) | the bit that enables the output.
constexpr std::uint32_t CCM_ANALOG_TUPLE(std::uint32_t offset, std::uint32_t enableShift) {
  return (offset << 16) | enableShift;
}

enum clock_pll_t : std::uint32_t {
  kCLOCK_PllArm = CCM_ANALOG_TUPLE(0x00, CCM_ANALOG_PLL_ARM_ENABLE_SHIFT),
  kCLOCK_PllUsb1 = CCM_ANALOG_TUPLE(0x10, CCM_ANALOG_PLL_USB1_ENABLE_SHIFT),
  kCLOCK_PllUsb2 = CCM_ANALOG_TUPLE(0x20, CCM_ANALOG_PLL_USB2_ENABLE_SHIFT),
  kCLOCK_PllSys = CCM_ANALOG_TUPLE(0x30, CCM_ANALOG_PLL_SYS_ENABLE_SHIFT),
  kCLOCK_PllAudio = CCM_ANALOG_TUPLE(0x70, CCM_ANALOG_PLL_AUDIO_ENABLE_SHIFT),
  kCLOCK_PllVideo = CCM_ANALOG_TUPLE(0xA0, CCM_ANALOG_PLL_VIDEO_ENABLE_SHIFT),
  kCLOCK_PllEnet = CCM_ANALOG_TUPLE(0xE0, CCM_ANALOG_PLL_ENET_ENABLE_SHIFT),
  kCLOCK_PllEnet25M = CCM_ANALOG_TUPLE(0xE0, CCM_ANALOG_PLL_ENET_ENET_25M_REF_EN_SHIFT),
};

enum clock_pfd_t : std::uint8_t {
  kCLOCK_Pfd0 = 0,
  kCLOCK_Pfd1 = 1,
  kCLOCK_Pfd2 = 2,
  kCLOCK_Pfd3 = 3,
};

// `src` selects the PLL's reference and bypass clock: 0 the 24 MHz oscillator.
struct clock_arm_pll_config_t {
  std::uint32_t loopDivider;  // 54..108: 24 MHz x loopDivider / 2
  std::uint8_t src;
};

struct clock_sys_pll_config_t {
  std::uint8_t loopDivider;  // 0: 480 MHz, 1: 528 MHz
  std::uint32_t numerator;
  std::uint32_t denominator;
  std::uint8_t src;
  std::uint16_t ss_stop;  // spread spectrum
  std::uint8_t ss_enable;
  std::uint16_t ss_step;
};

struct clock_enet_pll_config_t {
  bool enableClkOutput;     // the ENET reference output
  bool enableClkOutput25M;  // the 25 MHz output
  std::uint8_t loopDivider;  // 0: 25 MHz, 1: 50 MHz, 2: 100 MHz, 3: 125 MHz
  std::uint8_t src;
};

// Each one programs the PLL in bypass and returns with it locked and out of bypass.
void CLOCK_InitArmPll(const clock_arm_pll_config_t* config);
void CLOCK_InitSysPll(const clock_sys_pll_config_t* config);
void CLOCK_InitEnetPll(const clock_enet_pll_config_t* config);
// Sets one fractional divider of the system PLL: output = 528 MHz x 18 / pfdFrac.
void CLOCK_InitSysPfd(clock_pfd_t pfd, std::uint8_t pfdFrac);
void CLOCK_DeinitAudioPll();
void CLOCK_DeinitUsb2Pll();
void CLOCK_SetPllBypass(CCM_ANALOG_Type* base, clock_pll_t pll, bool bypass);

// ---- frequencies ----------------------------------------------------------------------------

enum clock_name_t : std::uint8_t {
  kCLOCK_CpuClk,
  kCLOCK_AhbClk,
  kCLOCK_SemcClk,
  kCLOCK_IpgClk,
  kCLOCK_PerClk,
  kCLOCK_OscClk,
  kCLOCK_ArmPllClk,
  kCLOCK_Usb1PllClk,
  kCLOCK_Usb1PllPfd0Clk,
  kCLOCK_Usb1PllPfd1Clk,
  kCLOCK_Usb1PllPfd2Clk,
  kCLOCK_Usb1PllPfd3Clk,
  kCLOCK_Usb2PllClk,
  kCLOCK_SysPllClk,
  kCLOCK_SysPllPfd0Clk,
  kCLOCK_SysPllPfd1Clk,
  kCLOCK_SysPllPfd2Clk,
  kCLOCK_SysPllPfd3Clk,
  kCLOCK_EnetPll0Clk,
  kCLOCK_EnetPll1Clk,
  kCLOCK_AudioPllClk,
  kCLOCK_VideoPllClk,
};

// Frequencies in Hz as the registers stand now. A disabled or powered-down PLL gives 0, a
// bypassed one its reference. Fractional dividers divide before they multiply.
std::uint32_t CLOCK_GetFreq(clock_name_t name);
std::uint32_t CLOCK_GetPllFreq(clock_pll_t pll);
