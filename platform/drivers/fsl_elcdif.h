// eLCDIF driver: the panel controller's RGB (dot-clock) mode set-up.
#pragma once

#include <cstdint>

#include "device/lcdif.h"

// The flags an interrupt handler reads and clears: bus-master error, FIFO overflow and
// underflow, frame done and VSYNC edge.
inline constexpr std::uint32_t ELCDIF_CTRL1_IRQ_MASK =
    LCDIF_CTRL1_BM_ERROR_IRQ_MASK | LCDIF_CTRL1_OVERFLOW_IRQ_MASK | LCDIF_CTRL1_UNDERFLOW_IRQ_MASK |
    LCDIF_CTRL1_CUR_FRAME_DONE_IRQ_MASK | LCDIF_CTRL1_VSYNC_EDGE_IRQ_MASK;

// Pixel layout of the frame buffer.
enum elcdif_pixel_format_t : std::uint8_t {
  kELCDIF_PixelFormatRAW8 = 0,
  kELCDIF_PixelFormatRGB565 = 1,
  kELCDIF_PixelFormatRGB666 = 2,    // 6 bits in each of the low three bytes of a word
  kELCDIF_PixelFormatXRGB8888 = 3,  // one word per pixel, the top byte ignored
  kELCDIF_PixelFormatRGB888 = 4,    // packed, three bytes per pixel
};

// Width of the data bus to the panel, as CTRL.LCD_DATABUS_WIDTH holds it.
enum elcdif_lcd_data_bus_t : std::uint16_t {
  kELCDIF_DataBus8Bit = LCDIF_CTRL_LCD_DATABUS_WIDTH(1),
  kELCDIF_DataBus16Bit = LCDIF_CTRL_LCD_DATABUS_WIDTH(0),
  kELCDIF_DataBus18Bit = LCDIF_CTRL_LCD_DATABUS_WIDTH(2),
  kELCDIF_DataBus24Bit = LCDIF_CTRL_LCD_DATABUS_WIDTH(3),
};

struct elcdif_rgb_mode_config_t {
  std::uint16_t panelWidth;   // active pixels per line
  std::uint16_t panelHeight;  // active lines per frame
  std::uint8_t hsw;           // HSYNC pulse width, pixel clocks
  std::uint8_t hfp;           // horizontal front porch, pixel clocks
  std::uint8_t hbp;           // horizontal back porch, pixel clocks
  std::uint8_t vsw;           // VSYNC pulse width, lines
  std::uint8_t vfp;           // vertical front porch, lines
  std::uint8_t vbp;           // vertical back porch, lines
  std::uint32_t polarityFlags;  // LCDIF_VDCTRL0_{ENABLE,DOTCLK,HSYNC,VSYNC}_POL_MASK
  std::uint32_t bufferAddr;     // the first frame buffer scanned
  elcdif_pixel_format_t pixelFormat;
  elcdif_lcd_data_bus_t dataBus;
};

// Opens the controller's two clock gates, soft-resets it and sets up dot-clock mode from
// `config`, with CUR_BUF and NEXT_BUF both at bufferAddr. The controller is left stopped, with
// every interrupt disabled.
void ELCDIF_RgbModeInit(LCDIF_Type* base, const elcdif_rgb_mode_config_t* config);
