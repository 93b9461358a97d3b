/*
 * Holds the board's peripheral records and their set-up: the LCD controller's RGB timing record
 * and its start, the panel reset pulse, the FlexIO I2C bus for touch, and quad timer TMR4 channel
 * 0 as the run-time-statistics clock.
 */
#include "board/peripherals.h"

#include "device/rt1052.h"
#include "drivers/fsl_gpio.h"
#include "source/fsl_qtmr.h"

// ---- LCD controller and panel ----------------------------------------------------------------

const elcdif_rgb_mode_config_t eLCDIF_1_rgbConfig = {
    .panelWidth = ELCDIF_1_PANEL_WIDTH,
    .panelHeight = ELCDIF_1_PANEL_HEIGHT,
    .hsw = 46,
    .hfp = 210,
    .hbp = 46,
    .vsw = 23,
    .vfp = 22,
    .vbp = 23,
    // Data enable active high, data driven on the rising clock edge, syncs active low.
    .polarityFlags = LCDIF_VDCTRL0_ENABLE_POL_MASK | LCDIF_VDCTRL0_DOTCLK_POL_MASK,
    .bufferAddr = LCD_BUFFER_ADDR,
    .pixelFormat = kELCDIF_PixelFormatXRGB8888,
    .dataBus = kELCDIF_DataBus16Bit,
};

void BOARD_ResetLcd() {
  // The panel's reset line is held low for the busy-wait below and then driven high; because the
  // counter is volatile, every pass reads and writes memory, so the wait cannot be folded away.
  GPIO_PinWrite(GPIO1, BOARD_LCD_RST_PIN, 0u);
  // 4,097 passes: each reads the counter and stores it less 1; the pass that read 0 is the last.
  volatile std::uint32_t delay = LCD_RESET_DELAY_COUNT;
  for (;;) {
    const std::uint32_t count = delay;
    delay = count - 1u;
    if (count == 0u) break;
    __NOP();
  }
  GPIO_PinWrite(GPIO1, BOARD_LCD_RST_PIN, 1u);
}

// The controller is configured first, then the frame-done interrupt is enabled in the controller
// and the NVIC, and RUN is set last, so the very first frame end can already reach
// LCDIF_IRQHandler.
void BOARD_InitLcdif() {
  ELCDIF_RgbModeInit(LCDIF, &eLCDIF_1_rgbConfig);
  // Writing the _SET alias sets only the given bit and leaves the rest of CTRL1 as
  // ELCDIF_RgbModeInit left it.
  LCDIF->CTRL1_SET = LCDIF_CTRL1_CUR_FRAME_DONE_IRQ_EN_MASK;
  NVIC_EnableIRQ(LCDIF_IRQn);
  LCDIF->CTRL_SET = LCDIF_CTRL_RUN_MASK | LCDIF_CTRL_DOTCLK_MODE_MASK;
}

// ---- touch bus --------------------------------------------------------------------------------

FLEXIO_I2C_Type FlexIO_I2C_1_peripheralConfig = {
    .flexioBase = FLEXIO2,
    .SDAPinIndex = 29u,
    .SCLPinIndex = 28u,
    .shifterIndex = {0u, 1u},
    .timerIndex = {0u, 1u},
};

// A 400 kHz master that keeps running while a debugger halts the core.
flexio_i2c_master_config_t FlexIO_I2C_1_config = {
    .enableMaster = true,
    .enableInDoze = false,
    .enableInDebug = true,
    .enableFastAccess = false,
    .baudRate_Bps = 400000u,
};

status_t BOARD_InitTouchI2c() {
  // Returns the FlexIO driver's status. The bit timing is computed from FLEXIO_I2C_1_CLK_FREQ (40
  // MHz), so that value has to match the clock actually feeding FLEXIO2.
  return FLEXIO_I2C_MasterInit(&FlexIO_I2C_1_peripheralConfig, &FlexIO_I2C_1_config, FLEXIO_I2C_1_CLK_FREQ);
}

// ---- run-time-statistics timer ---------------------------------------------------------------

namespace {

// 1500 counts a period at 100,000 periods a second means a 150 MHz IP bus clock.
inline constexpr std::uint16_t RUNTIME_TIMER_PERIOD = 1500u;  // IP bus clocks: 100,000 counts a second

const qtmr_config_t s_runTimeTimerConfig = {
    .primarySource = kQTMR_ClockDivide_1,
    .secondarySource = kQTMR_Counter0InputPin,
    .enableMasterMode = false,
    .enableExternalForce = false,
    .faultFilterCount = 0u,
    .faultFilterPeriod = 0u,
    .debugMode = kQTMR_RunNormalInDebug,
};

}  // namespace

extern "C" void BOARD_InitRunTimeStatsTimer(void) {
  // QTMR_Init leaves the channel stopped; the period and interrupts are set next, then the NVIC
  // line is opened, and only the last write starts counting.
  QTMR_Init(TMR4, kQTMR_Channel_0, &s_runTimeTimerConfig);
  QTMR_SetTimerPeriod(TMR4, kQTMR_Channel_0, RUNTIME_TIMER_PERIOD);
  // 0x0F is bits 0 to 3: the compare, compare 1, compare 2 and overflow interrupts; the edge
  // interrupt stays off.
  QTMR_EnableInterrupts(TMR4, kQTMR_Channel_0, 0x0Fu);
  NVIC_EnableIRQ(TMR4_IRQn);
  // Count mode 1 replaces only the CM field, keeping the sources from QTMR_Init and the LENGTH bit
  // from QTMR_SetTimerPeriod.
  TMR4->CHANNEL[kQTMR_Channel_0].CTRL =
      static_cast<std::uint16_t>((TMR4->CHANNEL[kQTMR_Channel_0].CTRL & ~TMR_CTRL_CM_MASK) | TMR_CTRL_CM(1u));
}
