/*
 * Sets up the eLCDIF panel controller for RGB dot-clock output. ELCDIF_RgbModeInit opens the clock
 * gates and resets the block through soft_reset. It then takes the CTRL and CTRL1 bits for the
 * chosen pixel format from kPixelLayouts and writes the frame size, sync timing and buffer address
 * from the config.
 */
#include "drivers/fsl_elcdif.h"

#include "drivers/fsl_clock.h"
#include "drivers/fw_assert.h"

namespace {

// What each pixel format sets in CTRL (word length, data format) and CTRL1 (valid bytes of a
// fetched word).
struct PixelLayout {
  std::uint32_t ctrl;
  std::uint32_t byte_packing;
};

// Indexed by elcdif_pixel_format_t, so the rows must stay in the enum's order, 0 to 4. The assert
// on pixelFormat keeps the index inside the table.
constexpr PixelLayout kPixelLayouts[] = {
    {LCDIF_CTRL_WORD_LENGTH(1), 0xFu},                                      // RAW8
    {LCDIF_CTRL_WORD_LENGTH(0), 0xFu},                                      // RGB565
    {LCDIF_CTRL_WORD_LENGTH(3) | LCDIF_CTRL_DATA_FORMAT_24_BIT_MASK, 0x7u},  // RGB666
    {LCDIF_CTRL_WORD_LENGTH(3), 0x7u},                                      // XRGB8888
    {LCDIF_CTRL_WORD_LENGTH(3), 0xFu},                                      // RGB888
};

// Only these four polarity bits pass from polarityFlags into VDCTRL0; any other bits set in the
// flags are dropped.
constexpr std::uint32_t kPolarityMask = LCDIF_VDCTRL0_ENABLE_POL_MASK | LCDIF_VDCTRL0_DOTCLK_POL_MASK |
                                        LCDIF_VDCTRL0_HSYNC_POL_MASK | LCDIF_VDCTRL0_VSYNC_POL_MASK;

// The block leaves reset only with its clock running: take it out of reset and ungate it, reset
// it, wait until the reset has gated the clock, then release both.
void soft_reset(LCDIF_Type* base) {
  base->CTRL_CLR = LCDIF_CTRL_SFTRST_MASK;
  base->CTRL_CLR = LCDIF_CTRL_CLKGATE_MASK;
  base->CTRL_SET = LCDIF_CTRL_SFTRST_MASK;
  while ((base->CTRL & LCDIF_CTRL_CLKGATE_MASK) == 0u) {
  }
  base->CTRL_CLR = LCDIF_CTRL_SFTRST_MASK | LCDIF_CTRL_CLKGATE_MASK;
}

}  // namespace

void ELCDIF_RgbModeInit(LCDIF_Type* base, const elcdif_rgb_mode_config_t* config) {
  FW_ASSERT(config != nullptr);
  FW_ASSERT(config->pixelFormat <= kELCDIF_PixelFormatRGB888);
  FW_ASSERT(reinterpret_cast<std::uintptr_t>(base) == LCDIF_BASE);

  // Both gates are opened before soft_reset, which writes CTRL and polls it.
  CLOCK_EnableClock(kCLOCK_Lcd);
  CLOCK_EnableClock(kCLOCK_LcdPixel);
  soft_reset(base);

  const PixelLayout& layout = kPixelLayouts[config->pixelFormat];
  const std::uint32_t width = config->panelWidth;
  const std::uint32_t height = config->panelHeight;
  // dataBus already holds the shifted LCD_DATABUS_WIDTH field, so it is ORed in as it stands.
  base->CTRL = LCDIF_CTRL_MASTER_MASK | LCDIF_CTRL_DOTCLK_MODE_MASK | LCDIF_CTRL_BYPASS_COUNT_MASK | layout.ctrl |
               config->dataBus;
  base->CTRL1 = LCDIF_CTRL1_BYTE_PACKING_FORMAT(layout.byte_packing);
  base->TRANSFER_COUNT = LCDIF_TRANSFER_COUNT_V_COUNT(height) | LCDIF_TRANSFER_COUNT_H_COUNT(width);
  base->VDCTRL0 = LCDIF_VDCTRL0_ENABLE_PRESENT_MASK | LCDIF_VDCTRL0_VSYNC_PERIOD_UNIT_MASK |
                  LCDIF_VDCTRL0_VSYNC_PULSE_WIDTH_UNIT_MASK | (config->polarityFlags & kPolarityMask) |
                  LCDIF_VDCTRL0_VSYNC_PULSE_WIDTH(config->vsw);
  // The unit bits set in VDCTRL0 make this period count lines: vsw 10 + vbp 12 + height 272 + vfp
  // 4 gives 298.
  base->VDCTRL1 = LCDIF_VDCTRL1_VSYNC_PERIOD(config->vsw + config->vbp + height + config->vfp);
  base->VDCTRL2 = LCDIF_VDCTRL2_HSYNC_PULSE_WIDTH(config->hsw) |
                  LCDIF_VDCTRL2_HSYNC_PERIOD(config->hsw + config->hbp + width + config->hfp);
  // The active area starts after the sync pulse and back porch, for example hsw 41 + hbp 2 = 43
  // pixel clocks.
  base->VDCTRL3 = LCDIF_VDCTRL3_HORIZONTAL_WAIT_CNT(config->hsw + config->hbp) |
                  LCDIF_VDCTRL3_VERTICAL_WAIT_CNT(config->vsw + config->vbp);
  base->VDCTRL4 = LCDIF_VDCTRL4_SYNC_SIGNALS_ON_MASK | LCDIF_VDCTRL4_DOTCLK_H_VALID_DATA_CNT(width);
  base->CUR_BUF = config->bufferAddr;
  base->NEXT_BUF = config->bufferAddr;
}
