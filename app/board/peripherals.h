// The application's peripherals: the LCD controller's record and the frame buffers, the touch
// bus records, the run-time-statistics timer, and their set-up functions.
#pragma once

#include <cstdint>

#include "drivers/fsl_common.h"
#include "drivers/fsl_elcdif.h"
#include "drivers/fsl_flexio_i2c_master.h"

// ---- LCD controller and panel ----------------------------------------------------------------

inline constexpr std::uint16_t ELCDIF_1_PANEL_WIDTH = 800;
inline constexpr std::uint16_t ELCDIF_1_PANEL_HEIGHT = 480;
inline constexpr std::uint32_t ELCDIF_1_EXPECTED_DCLK_FREQ = 36233760u;  // 60 frames a second
inline constexpr std::uint32_t ELCDIF_1_RGB_BUFFER_ALIGN = 64u;
inline constexpr std::uint32_t VRAM_BUFFER_BYTES = 800u * 480u * 4u;
inline constexpr std::uint32_t LCD_BUFFER_ADDR = 0x8104E200u;  // buffer 0; buffer 1 right behind it

extern const elcdif_rgb_mode_config_t eLCDIF_1_rgbConfig;

// The two frame buffers, at a fixed place in the write-through upper half of the SDRAM (the
// linker names it); no section of the image holds them.
extern "C" std::uint32_t lcdBuffer[2][480][800];

// ---- panel control lines ---------------------------------------------------------------------

inline constexpr std::uint32_t BOARD_LCD_RST_PIN = 24u;  // GPIO1, lcdRst
inline constexpr std::uint32_t LCD_RESET_DELAY_COUNT = 0x1000u;

// ---- touch bus --------------------------------------------------------------------------------

inline constexpr std::uint32_t FLEXIO_I2C_1_CLK_FREQ = 40000000u;

extern FLEXIO_I2C_Type FlexIO_I2C_1_peripheralConfig;
extern flexio_i2c_master_config_t FlexIO_I2C_1_config;

// ---- set-up functions -------------------------------------------------------------------------

void BOARD_ResetLcd();
void BOARD_InitLcdif();
status_t BOARD_InitTouchI2c();
extern "C" void BOARD_InitRunTimeStatsTimer(void);
