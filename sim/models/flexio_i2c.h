// The I2C master that software builds from a FlexIO's shifters and timers, driving the I2C
// devices wired to its pins.
//
// It is modelled byte by byte, not bit by bit. It is recognised from the registers: a timer in
// dual 8-bit baud mode (the SCL timer) triggered, active low, by the status flag of a transmit
// shifter (the SDA output); a receive shifter on the same pin; and both shifters clocked by a
// 16-bit timer that counts the edges of the SCL pin with compare 0x0F (8 bits a word).
// The module's logic runs on its CCM clock root: writing the transmit buffer while the SCL timer
// is idle asserts its trigger, and the run begins at the first module clock edge after that write
// (edges counted from cycle 0). It lasts (TIMCMP[15:8] + 1) / 18 words of 9 bits (8 data bits,
// MSB first, written through SHIFTBUFBBS, and the ACK slot), read from TIMCMP as it begins; a bit
// lasts 2 x (TIMCMP[7:0] + 1) module clocks, and every event of the run falls on a module clock
// edge. The run begins with a start bit: a START, or a repeated START when the previous run left
// the bus held. The transmit buffer moves into the shifter at the start of each word (SSF of the
// transmit shifter set; an empty buffer then is an underrun, SEF, and the old value goes out
// again). The master's ACK slot is the transmit shifter's stop bit as it stands when the slot
// begins, after the 8 data bits: SSTOP 2 drives it low (ACK), anything else releases it. At the
// end of each word the receive shifter takes the byte on the line (the master's byte ANDed with
// what a device drives), SSF set (SEF if the previous byte was not read), and SEF when the ACK
// slot differs from the receive shifter's stop bit (SSTOP 2: a NACK). One bit after the last word
// the SCL timer compares: TSF set, and with a stop bit on disable (TIMCFG.TSTOP 2 or 3) the run
// ends in a STOP, otherwise the master keeps the bus for a repeated START. A device may hold SCL
// low after the ACK slot of a byte it took part in (clock stretching): the SCL timer waits, and
// the next word begins at the first module clock edge after SCL is released; a device that never
// releases it stalls the run. Disabling the SCL timer or the module, or breaking the
// configuration, ends a run at once and releases both lines, which the devices take as a STOP.
//
// Where it differs: the SDA and SCL levels inside a word, clock stretching anywhere but after an
// ACK slot, arbitration and start-bit checks are not modelled; SDA polarity and open-drain
// settings are taken as the I2C line's logic (1 releases, 0 pulls low). The clock root is read
// when the trigger asserts, and a change of it during a run is reported rather than followed; a
// register write reaches the module's logic at its next clock edge, without a synchroniser's
// further delay.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "cpu/module_clock.h"
#include "models/ccm.h"
#include "models/register_bank.h"

namespace sim {

// A device on an I2C bus, as the master meets it.
class I2cSlave {
 public:
  virtual ~I2cSlave() = default;
  virtual std::uint8_t address() const = 0;  // 7-bit
  // A START or repeated START carried this device's address; returns whether it acknowledges.
  virtual bool addressed(bool read) = 0;
  // A byte the master wrote; returns whether the device acknowledges it.
  virtual bool written(std::uint8_t byte) = 0;
  // The byte the device drives onto the bus for the master to read.
  virtual std::uint8_t read() = 0;
  // After the ACK slot of its address or of a byte it took or gave: how long the device holds
  // SCL low, kNever for good.
  virtual Cycles holds_clock() { return 0; }
};

// One condition or byte on an I2C bus.
struct I2cEvent {
  enum class Kind : std::uint8_t { Start, RepeatedStart, Address, Data, Stop };
  Cycles cycle;
  Kind kind;
  std::uint8_t byte = 0;  // Address: 7-bit address << 1 | read; Data: the byte on the line
  bool ack = false;       // Address, Data: the ACK slot was low

  bool operator==(const I2cEvent&) const = default;
};

class FlexioI2cMaster {
 public:
  using Listener = std::function<void(const I2cEvent&)>;
  // The shifters and timers that form a master, and its pins.
  struct Roles {
    int tx, rx, scl_timer;
    unsigned sda, scl;
    bool operator==(const Roles&) const = default;
  };
  // The master the registers of `bank` set up, if they set one up.
  static std::optional<Roles> find(const RegisterBank& bank);

  // Plays its runs on the FlexIO whose registers are `bank` and whose shifters' buffers are
  // `buffers`, on the clock `root`; `flags_changed` after it has set status flags. `name` is the
  // module's, for reports.
  FlexioI2cMaster(Machine& machine, const char* name, CcmModel& ccm, ClockRoot root, RegisterBank& bank,
                  std::array<std::uint32_t, 4>& buffers, std::function<void()> flags_changed);
  ~FlexioI2cMaster();
  FlexioI2cMaster(const FlexioI2cMaster&) = delete;
  FlexioI2cMaster& operator=(const FlexioI2cMaster&) = delete;

  void connect(unsigned sda, unsigned scl, I2cSlave& device) { wires_.push_back(Wire{sda, scl, &device}); }
  void on_event(Listener listener) { listeners_.push_back(std::move(listener)); }
  // The pins a bus is wired to, which read high while it idles.
  std::uint32_t wired_pins() const;

  // The registers that make up the master changed: a run whose master they no longer make ends.
  void configuration_changed();
  // Starts a run if the master is set up, idle, and its trigger asserted.
  void maybe_start();
  // The module's software reset: a run ends at once and the bus is released.
  void reset();

 private:
  enum class Phase : std::uint8_t { Address, Writing, Reading, Nobody };
  struct Wire {
    unsigned sda, scl;
    I2cSlave* device;
  };
  // The next thing the run in progress does.
  enum class Step : std::uint8_t { Begin, AckSlot, EndOfWord, EndOfRun };

  void begin_run();
  void ack_slot();
  void end_of_word();
  void end_of_run();
  void abort_run();
  void release_bus();
  void schedule(Step step, std::uint64_t bit);
  std::uint64_t edge_after(Cycles cycle) const;
  void emit(I2cEvent::Kind kind, std::uint8_t byte = 0, bool ack = false);

  Machine& machine_;
  const char* name_;
  const CcmModel& ccm_;
  const ClockRoot root_;
  RegisterBank& bank_;
  std::array<std::uint32_t, 4>& buffers_;
  std::function<void()> flags_changed_;
  std::vector<Wire> wires_;
  std::vector<Listener> listeners_;

  // The run of the SCL timer in progress, from its trigger on.
  bool running_ = false;
  Roles run_roles_{};
  ModuleClock clock_;             // the module clock, read as the run starts
  std::uint64_t first_edge_ = 0;  // the module clock edge the run begins at
  std::uint64_t bit_clocks_ = 0;  // module clocks per bit
  unsigned words_ = 0;
  unsigned word_ = 0;         // the word on the line
  std::uint8_t tx_word_ = 0;  // the raw low byte loaded into the transmit shifter
  bool master_acks_ = false;  // the transmit shifter's stop bit in this word's ACK slot
  Step step_ = Step::Begin;
  Scheduler::EventId event_ = 0;

  // The bus as the devices see it.
  bool bus_held_ = false;  // a START without its STOP
  Phase phase_ = Phase::Nobody;
  I2cSlave* device_ = nullptr;
};

}  // namespace sim
