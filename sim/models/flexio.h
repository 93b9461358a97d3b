// FLEXIO1 (0x401AC000) and FLEXIO2 (0x401B0000): four shifters and four timers, with the I2C
// master that software builds from them (flexio_i2c.h) driving the I2C devices wired to its pins.
//
// Registers: VERID and PARAM read their fixed values, everything else resets to 0 and keeps only
// its defined bits. SHIFTSTAT, SHIFTERR and TIMSTAT are write 1 to clear. The SHIFTBUF views
// (BIS bit-reversed, BYS byte-swapped, BBS bits reversed inside each byte, NBS nibbles swapped
// inside each byte, HWS half-words swapped, NIS all nibbles reversed) read and write the one
// buffer of each shifter. A shifter switched to transmit starts with its buffer empty (SSF set);
// writing a transmit buffer clears SSF, reading a receive buffer clears SSF. CTRL.SWRST holds
// every other register at its reset value while it is set. The interrupt line is high while a
// flag is set whose enable (SHIFTSIEN, SHIFTEIEN, TIMIEN) is set.
//
// Where it differs: no shifter or timer mode but the I2C master's moves anything (writing a
// transmit buffer that belongs to no recognised I2C master is reported); PIN reads the wired bus
// lines as idle (high). FASTACC, DBGE, DOZEN, DMA requests and the clock gate are stored only.
#pragma once

#include <array>

#include "models/ccm.h"
#include "models/flexio_i2c.h"
#include "models/register_bank.h"

namespace sim {

class FlexioModel : public BankModel {
 public:
  static constexpr std::uint32_t kSize = 0x4000u;

  // `instance` 1 or 2: its base, interrupt line and CCM clock root.
  FlexioModel(Machine& machine, CcmModel& ccm, int instance);
  const char* name() const override { return name_; }
  std::uint32_t base() const;

  // Wires `device` to the I2C bus on FlexIO pins `sda` and `scl`.
  void connect_i2c(unsigned sda, unsigned scl, I2cSlave& device) { i2c_.connect(sda, scl, device); }
  // Hears every condition and byte on the bus of an I2C master of this module.
  void on_i2c_event(FlexioI2cMaster::Listener listener) { i2c_.on_event(std::move(listener)); }

 protected:
  std::uint32_t value_of(int index) const override;
  void reading(int index) override;
  bool writing(int index) override;
  void written(int index, std::uint32_t before, std::uint32_t value) override;

 private:
  int irq() const;
  void buffer_written(int shifter);
  void shifter_mode_changed(int shifter, std::uint32_t before);
  void update_line();

  const int instance_;
  char name_[8] = "FLEXIO?";
  std::array<std::uint32_t, 4> buffers_{};
  FlexioI2cMaster i2c_;
};

}  // namespace sim
