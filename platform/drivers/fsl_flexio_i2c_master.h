// FlexIO I2C master driver: an I2C bus master built from two shifters and two timers of a FlexIO
// module, with blocking transfers that poll the module's flags.
//
// Shifter 0 of the pair drives SDA (open drain) and shifter 1 samples it; timer 0 makes SCL at
// the baud rate and runs for a whole transfer, timer 1 counts the 8 data bits of each 9-bit
// word. A transfer that reads with a register address sends the address and the register bytes,
// then reads after a repeated START; every transfer ends with a STOP. Only 7-bit addresses are
// supported, and at most 14 words (address included) fit one run of the SCL timer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "device/flexio.h"
#include "drivers/fsl_common.h"

inline constexpr std::int32_t kStatusGroup_FLEXIO_I2C = 19;

enum _flexio_i2c_status : status_t {
  // The device did not acknowledge its address or a byte written to it.
  kStatus_FLEXIO_I2C_Nak = MAKE_STATUS(kStatusGroup_FLEXIO_I2C, 2),
  // A flag did not set within its wait, or the bus ran a word ahead of the driver.
  kStatus_FLEXIO_I2C_Timeout = MAKE_STATUS(kStatusGroup_FLEXIO_I2C, 3),
};

struct FLEXIO_I2C_Type {
  FLEXIO_Type* flexioBase;
  std::uint8_t SDAPinIndex;
  std::uint8_t SCLPinIndex;
  std::uint8_t shifterIndex[2];  // SDA out (transmit), SDA in (receive)
  std::uint8_t timerIndex[2];    // SCL, bit counter
};

struct flexio_i2c_master_config_t {
  bool enableMaster;      // the module's enable (CTRL.FLEXEN)
  bool enableInDoze;      // keeps it running in doze mode
  bool enableInDebug;     // keeps it running while a debugger halts the core
  bool enableFastAccess;  // the module clock must then be at least twice the bus clock
  std::uint32_t baudRate_Bps;
};

enum flexio_i2c_direction_t : std::uint8_t {
  kFLEXIO_I2C_Write = 0,
  kFLEXIO_I2C_Read = 1,
};

struct flexio_i2c_master_transfer_t {
  std::uint32_t flags;  // not examined: every transfer starts with a START and ends with a STOP
  std::uint8_t slaveAddress;  // 7-bit
  flexio_i2c_direction_t direction;
  std::uint32_t subaddress;  // register address, sent most significant byte first
  std::uint8_t subaddressSize;  // 0..4 bytes
  std::uint8_t* data;
  std::size_t dataSize;
};

// Opens the module's clock gate, sets the shifters and timers up as an I2C master on the record's
// pins and enables the module as `masterConfig` says. Returns kStatus_InvalidArgument, touching
// nothing, when the baud rate needs an SCL divider (srcClock_Hz / baudRate_Bps / 2 - 1) outside
// 0..255.
status_t FLEXIO_I2C_MasterInit(const FLEXIO_I2C_Type* base, const flexio_i2c_master_config_t* masterConfig,
                               std::uint32_t srcClock_Hz);

// Runs the whole transfer, polling the module's flags. Each wait gives up after 64 polls per
// module clock over one word with its start and stop bits, many times what a flag takes: a flag
// that has not set by then (a device holding SCL low that long, a stalled module), or a bus that
// ran a word ahead of the driver (a transmit underrun, a byte received over one not yet read, the
// master's ACK or NACK too late for its slot), ends the transfer at once with a STOP and
// kStatus_FLEXIO_I2C_Timeout. A device that does not acknowledge ends it the same way with
// kStatus_FLEXIO_I2C_Nak. Either way the master is left idle for the next transfer, and received
// bytes reach `data` only when the whole transfer succeeds. A transfer longer than one run of the
// SCL timer gives kStatus_InvalidArgument before anything goes on the bus.
status_t FLEXIO_I2C_MasterTransferBlocking(const FLEXIO_I2C_Type* base, const flexio_i2c_master_transfer_t* xfer);
