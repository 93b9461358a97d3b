#include "board/pin_mux.h"

#include "drivers/fsl_clock.h"
#include "drivers/fsl_gpio.h"
#include "drivers/fsl_iomuxc.h"

namespace {

// Pad settings (SW_PAD_CTL_PAD) of the board's pads.
constexpr std::uint32_t kPadPanelEnable = 0x070A0U;
constexpr std::uint32_t kPadUart = 0x010B0U;
constexpr std::uint32_t kPadPanelReset = 0x030B0U;
constexpr std::uint32_t kPadLcd = 0x1B0B0U;
constexpr std::uint32_t kPadSemc = 0x110F9U;
constexpr std::uint32_t kPadAsItIs = 0xFFFFFFFFU;  // no pad-control write

// One pad: its function (the five values of a pin-function selector), whether its input path is
// forced on, and its pad settings.
struct pin_setting_t {
  std::uint32_t muxRegister;
  std::uint32_t muxMode;
  std::uint32_t inputRegister;
  std::uint32_t inputDaisy;
  std::uint32_t configRegister;
  std::uint32_t inputOnfield;
  std::uint32_t configValue;
};

// Written in this order: every pad's function first, then the pad settings.
constexpr pin_setting_t kPins[] = {
    {IOMUXC_GPIO_AD_B0_11_GPIO1_IO11, 0U, kPadPanelEnable},
    {IOMUXC_GPIO_AD_B0_12_LPUART1_TX, 0U, kPadUart},
    {IOMUXC_GPIO_AD_B0_13_LPUART1_RX, 0U, kPadUart},
    {IOMUXC_GPIO_AD_B1_08_GPIO1_IO24, 0U, kPadPanelReset},
    {IOMUXC_GPIO_B0_00_LCD_CLK, 0U, kPadLcd},
    {IOMUXC_GPIO_B0_01_LCD_ENABLE, 0U, kPadLcd},
    {IOMUXC_GPIO_B0_02_LCD_HSYNC, 0U, kPadLcd},
    {IOMUXC_GPIO_B0_03_LCD_VSYNC, 0U, kPadLcd},
    {IOMUXC_GPIO_B0_04_LCD_DATA00, 0U, kPadLcd},
    {IOMUXC_GPIO_B0_05_LCD_DATA01, 0U, kPadLcd},
    {IOMUXC_GPIO_B0_06_LCD_DATA02, 0U, kPadLcd},
    {IOMUXC_GPIO_B0_07_LCD_DATA03, 0U, kPadLcd},
    {IOMUXC_GPIO_B0_08_LCD_DATA04, 0U, kPadLcd},
    {IOMUXC_GPIO_B0_09_LCD_DATA05, 0U, kPadLcd},
    {IOMUXC_GPIO_B0_10_LCD_DATA06, 0U, kPadLcd},
    {IOMUXC_GPIO_B0_11_LCD_DATA07, 0U, kPadLcd},
    {IOMUXC_GPIO_B0_12_LCD_DATA08, 0U, kPadLcd},
    {IOMUXC_GPIO_B0_13_LCD_DATA09, 0U, kPadLcd},
    {IOMUXC_GPIO_B0_14_LCD_DATA10, 0U, kPadLcd},
    {IOMUXC_GPIO_B0_15_LCD_DATA11, 0U, kPadLcd},
    {IOMUXC_GPIO_B1_00_LCD_DATA12, 0U, kPadLcd},
    {IOMUXC_GPIO_B1_01_LCD_DATA13, 0U, kPadLcd},
    {IOMUXC_GPIO_B1_02_LCD_DATA14, 0U, kPadLcd},
    {IOMUXC_GPIO_B1_03_LCD_DATA15, 0U, kPadLcd},
    // The touch bus: FlexIO2 pin 28 (SCL) and pin 29 (SDA); the pads keep the settings they had.
    {IOMUXC_GPIO_B1_12_FLEXIO2_FLEXIO28, 0U, kPadAsItIs},
    {IOMUXC_GPIO_B1_13_FLEXIO2_FLEXIO29, 0U, kPadAsItIs},
    {IOMUXC_GPIO_EMC_00_SEMC_DATA00, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_01_SEMC_DATA01, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_02_SEMC_DATA02, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_03_SEMC_DATA03, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_04_SEMC_DATA04, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_05_SEMC_DATA05, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_06_SEMC_DATA06, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_07_SEMC_DATA07, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_08_SEMC_DM00, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_09_SEMC_ADDR00, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_10_SEMC_ADDR01, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_11_SEMC_ADDR02, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_12_SEMC_ADDR03, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_13_SEMC_ADDR04, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_14_SEMC_ADDR05, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_15_SEMC_ADDR06, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_16_SEMC_ADDR07, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_17_SEMC_ADDR08, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_18_SEMC_ADDR09, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_19_SEMC_ADDR11, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_20_SEMC_ADDR12, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_21_SEMC_BA0, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_22_SEMC_BA1, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_23_SEMC_ADDR10, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_24_SEMC_CAS, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_25_SEMC_RAS, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_26_SEMC_CLK, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_27_SEMC_CKE, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_28_SEMC_WE, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_29_SEMC_CS0, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_30_SEMC_DATA08, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_31_SEMC_DATA09, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_32_SEMC_DATA10, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_33_SEMC_DATA11, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_34_SEMC_DATA12, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_35_SEMC_DATA13, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_36_SEMC_DATA14, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_37_SEMC_DATA15, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_38_SEMC_DM01, 0U, kPadSemc},
    // The SEMC takes its read strobe back in through the DQS pad: its input path stays on.
    {IOMUXC_GPIO_EMC_39_SEMC_DQS, 1U, kPadSemc},
    {IOMUXC_GPIO_EMC_40_SEMC_RDY, 0U, kPadSemc},
    {IOMUXC_GPIO_EMC_41_SEMC_CSX00, 0U, kPadSemc},
};

}  // namespace

void BOARD_InitBootPins(void) { BOARD_InitPins(); }

void BOARD_InitPins(void) {
  CLOCK_EnableClock(kCLOCK_Iomuxc);

  // Both panel lines get level and direction before their pads become GPIO, so neither drives
  // the other level for a moment.
  gpio_pin_config_t lcdEn_config = {kGPIO_DigitalOutput, 1U, kGPIO_NoIntmode};
  GPIO_PinInit(BOARD_INITPINS_lcdEn_GPIO, BOARD_INITPINS_lcdEn_PIN, &lcdEn_config);
  gpio_pin_config_t lcdRst_config = {kGPIO_DigitalOutput, 0U, kGPIO_NoIntmode};
  GPIO_PinInit(BOARD_INITPINS_lcdRst_GPIO, BOARD_INITPINS_lcdRst_PIN, &lcdRst_config);

  for (const pin_setting_t& p : kPins) {
    IOMUXC_SetPinMux(p.muxRegister, p.muxMode, p.inputRegister, p.inputDaisy, p.configRegister, p.inputOnfield);
  }
  for (const pin_setting_t& p : kPins) {
    if (p.configValue == kPadAsItIs) continue;
    IOMUXC_SetPinConfig(p.muxRegister, p.muxMode, p.inputRegister, p.inputDaisy, p.configRegister, p.configValue);
  }
}
