// The touch poll: every 50 ticks the "TOUCH" timer reads the touch controller over the FlexIO2
// I2C bus and turns the reading into at most one pointer state for the graphics library.
#include "board/peripherals.h"
#include "gui/gui.h"
#include "source/touch.h"

// ---- local definitions ----------------------------------------------------------------------

namespace {

constexpr std::uint8_t TOUCH_I2C_ADDRESS = 0x38;
constexpr std::uint32_t TOUCH_REG_FIRST = 0x02;
constexpr std::uint32_t TOUCH_READ_BYTES = 5;

// ---- variables ------------------------------------------------------------------------------

std::uint8_t s_touchPressed;  // 1 while the last state stored was a press

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

void APP_TouchTimerCallback(TimerHandle_t) {
  std::uint8_t buffer[TOUCH_READ_BYTES] = {};
  flexio_i2c_master_transfer_t transfer = {};
  transfer.flags = 0u;
  transfer.slaveAddress = TOUCH_I2C_ADDRESS;
  transfer.direction = kFLEXIO_I2C_Read;
  transfer.subaddress = TOUCH_REG_FIRST;
  transfer.subaddressSize = 1u;
  transfer.data = buffer;
  transfer.dataSize = TOUCH_READ_BYTES;
  (void)FLEXIO_I2C_MasterTransferBlocking(&FlexIO_I2C_1_peripheralConfig, &transfer);

  // The controller's axes run against the display's: raw (0, 0) is its bottom-right corner.
  const int points = buffer[0];
  const int x = ((buffer[1] & 0x0F) << 8) | buffer[2];
  const int y = ((buffer[3] & 0x0F) << 8) | buffer[4];
  GUI_PID_STATE state = {ELCDIF_1_PANEL_WIDTH - x, ELCDIF_1_PANEL_HEIGHT - y, 0, 0};
  if (points == 1) {
    state.Pressed = 1;
    s_touchPressed = 1;
    GUI_PID_StoreState(&state);
  } else if (s_touchPressed == 1) {
    s_touchPressed = 0;
    GUI_PID_StoreState(&state);
  }
}
