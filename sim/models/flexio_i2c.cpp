#include "models/flexio_i2c.h"

#include <string>

#include "models/flexio_registers.h"

namespace sim {

using namespace flexio;

namespace {

// Field values: the timer modes, stop bits and trigger sources the master uses.
constexpr std::uint32_t kTimodDualBaud = 1, kTimod16Bit = 3;
constexpr std::uint32_t kTimdecPinInput = 2;  // the counter decrements on each edge of its pin
constexpr std::uint32_t kTstopOnDisable = 2;  // and above: a stop bit when the timer is disabled
constexpr std::uint32_t kSstopLow = 2, kSstopHigh = 3;
// A timer's trigger: internal and active low; TRGSEL 4N + 1 is the status flag of shifter N.
constexpr std::uint32_t kInternalActiveLow = FLEXIO_TIMCTL_TRGSRC_MASK | FLEXIO_TIMCTL_TRGPOL_MASK;
constexpr std::uint32_t kTriggersPerShifter = 4, kShifterFlagTrigger = 1;
// An I2C word is 8 data bits and the ACK slot: a 16-bit counter that counts the SCL edges of its
// 8 data bits, and 18 edges of the SCL timer.
constexpr std::uint32_t kEightBitCompare = 2 * 8 - 1;
constexpr std::uint32_t kEdgesPerWord = 2 * 9;

unsigned timod(std::uint32_t timctl) { return field(timctl, FLEXIO_TIMCTL_TIMOD_MASK); }
// The pin of a shifter or a timer: PINSEL has the same place in SHIFTCTL and TIMCTL.
static_assert(FLEXIO_SHIFTCTL_PINSEL_MASK == FLEXIO_TIMCTL_PINSEL_MASK);
unsigned pinsel(std::uint32_t ctl) { return field(ctl, FLEXIO_SHIFTCTL_PINSEL_MASK); }
// The timer that clocks a shifter.
int timsel(std::uint32_t shiftctl) { return static_cast<int>(field(shiftctl, FLEXIO_SHIFTCTL_TIMSEL_MASK)); }

}  // namespace

std::optional<FlexioI2cMaster::Roles> FlexioI2cMaster::find(const RegisterBank& bank) {
  for (int t = 0; t < kTimers; ++t) {
    const std::uint32_t timctl = bank[reg("TIMCTL") + t];
    const unsigned trgsel = field(timctl, FLEXIO_TIMCTL_TRGSEL_MASK);
    const bool triggered_by_shifter_flag = (timctl & kInternalActiveLow) == kInternalActiveLow &&
                                           trgsel % kTriggersPerShifter == kShifterFlagTrigger &&
                                           trgsel / kTriggersPerShifter < unsigned{kShifters};
    if (timod(timctl) != kTimodDualBaud || !triggered_by_shifter_flag) continue;
    const int tx = static_cast<int>(trgsel / kTriggersPerShifter);
    const std::uint32_t txctl = bank[reg("SHIFTCTL") + tx];
    if (smod(txctl) != kSmodTransmit) continue;
    const unsigned sda = pinsel(txctl), scl = pinsel(timctl);
    const int bits = timsel(txctl);
    const bool counts_scl_edges = timod(bank[reg("TIMCTL") + bits]) == kTimod16Bit &&
                                  field(bank[reg("TIMCFG") + bits], FLEXIO_TIMCFG_TIMDEC_MASK) == kTimdecPinInput &&
                                  pinsel(bank[reg("TIMCTL") + bits]) == scl &&
                                  bank[reg("TIMCMP") + bits] == kEightBitCompare;
    if (!counts_scl_edges) continue;
    for (int rx = 0; rx < kShifters; ++rx) {
      const std::uint32_t rxctl = bank[reg("SHIFTCTL") + rx];
      if (smod(rxctl) == kSmodReceive && pinsel(rxctl) == sda && timsel(rxctl) == bits) {
        return Roles{tx, rx, t, sda, scl};
      }
    }
  }
  return std::nullopt;
}

FlexioI2cMaster::FlexioI2cMaster(Machine& machine, const char* name, CcmModel& ccm, ClockRoot root,
                                 RegisterBank& bank, std::array<std::uint32_t, 4>& buffers,
                                 std::function<void()> flags_changed)
    : machine_(machine),
      name_(name),
      ccm_(ccm),
      root_(root),
      bank_(bank),
      buffers_(buffers),
      flags_changed_(std::move(flags_changed)) {
  ccm.on_root_change(root, [this] {
    if (running_) {
      machine_.fault(std::string(name_) + ": the module's clock root changed during an I2C transfer; following "
                     "the change is not modelled");
    }
  });
}

FlexioI2cMaster::~FlexioI2cMaster() { machine_.scheduler().cancel(event_); }

std::uint32_t FlexioI2cMaster::wired_pins() const {
  std::uint32_t pins = 0;
  for (const Wire& w : wires_) pins |= bit(static_cast<int>(w.sda)) | bit(static_cast<int>(w.scl));
  return pins;
}

void FlexioI2cMaster::configuration_changed() {
  const std::optional<Roles> roles = (bank_[reg("CTRL")] & kFlexen) ? find(bank_) : std::nullopt;
  if (running_) {
    if (roles != run_roles_) abort_run();
  } else if (!roles) {
    release_bus();
  }
  maybe_start();
}

void FlexioI2cMaster::reset() {
  abort_run();
  release_bus();
}

void FlexioI2cMaster::maybe_start() {
  if (running_ || !(bank_[reg("CTRL")] & kFlexen)) return;
  const std::optional<Roles> roles = find(bank_);
  if (!roles) return;
  if (bank_[reg("SHIFTSTAT")] & bit(roles->tx)) return;  // the trigger: the transmit buffer holds data
  clock_ = ccm_.root_clock(root_);
  if (clock_.off()) {
    machine_.fault(std::string(name_) + ": an I2C transfer starts while the module's clock root is off");
    return;
  }
  first_edge_ = edge_after(machine_.now());
  run_roles_ = *roles;
  running_ = true;
  bit_clocks_ = 0;
  schedule(Step::Begin, 0);
}

void FlexioI2cMaster::begin_run() {
  const Roles& r = run_roles_;
  const std::uint32_t timcmp = bank_[reg("TIMCMP") + r.scl_timer];
  bit_clocks_ = 2u * (field(timcmp, FLEXIO_TIMCMP_CMP_LOW_MASK) + 1u);
  words_ = (field(timcmp, FLEXIO_TIMCMP_CMP_HIGH_MASK) + 1) / kEdgesPerWord;
  word_ = 0;

  emit(bus_held_ ? I2cEvent::Kind::RepeatedStart : I2cEvent::Kind::Start);
  bus_held_ = true;
  phase_ = Phase::Address;
  device_ = nullptr;
  tx_word_ = static_cast<std::uint8_t>(buffers_[static_cast<std::size_t>(r.tx)]);
  bank_[reg("SHIFTSTAT")] |= bit(r.tx);
  flags_changed_();
  // A start bit, then 9 bits a word: 8 data bits and the ACK slot.
  if (words_ > 0) {
    schedule(Step::AckSlot, 1 + 8);
  } else {
    schedule(Step::EndOfRun, 2);
  }
}

void FlexioI2cMaster::schedule(Step step, std::uint64_t bit) {
  step_ = step;
  // Edges count from cycle 0.
  event_ = machine_.scheduler().schedule_at(clock_.after(0, first_edge_ + bit * bit_clocks_), [this] {
    event_ = 0;
    switch (step_) {
      case Step::Begin: begin_run(); break;
      case Step::AckSlot: ack_slot(); break;
      case Step::EndOfWord: end_of_word(); break;
      case Step::EndOfRun: end_of_run(); break;
    }
  });
}

void FlexioI2cMaster::ack_slot() {
  master_acks_ = field(bank_[reg("SHIFTCFG") + run_roles_.tx], FLEXIO_SHIFTCFG_SSTOP_MASK) == kSstopLow;
  schedule(Step::EndOfWord, 1 + 9 * (word_ + 1));
}

void FlexioI2cMaster::end_of_word() {
  const Roles& r = run_roles_;
  std::uint8_t line = reverse8(tx_word_);  // the buffer's bit 0 goes out first
  bool device_acks = false;
  I2cSlave* took_part = phase_ == Phase::Nobody ? nullptr : device_;
  I2cEvent::Kind kind = I2cEvent::Kind::Data;
  switch (phase_) {
    case Phase::Address: {
      kind = I2cEvent::Kind::Address;
      const bool read = (line & 1u) != 0;
      device_ = nullptr;
      phase_ = Phase::Nobody;
      for (const Wire& w : wires_) {
        if (w.sda == r.sda && w.scl == r.scl && w.device->address() == line >> 1 && w.device->addressed(read)) {
          device_ = w.device;
          took_part = w.device;
          device_acks = true;
          phase_ = read ? Phase::Reading : Phase::Writing;
          break;
        }
      }
      break;
    }
    case Phase::Writing:
      device_acks = device_->written(line);
      if (!device_acks) phase_ = Phase::Nobody;
      break;
    case Phase::Reading:
      line &= device_->read();
      if (!master_acks_) phase_ = Phase::Nobody;  // a NACK ends the device's sending
      break;
    case Phase::Nobody: break;
  }
  const bool ack = master_acks_ || device_acks;
  emit(kind, line, ack);

  // The receive shifter samples the line, MSB first, into the top of its buffer.
  std::uint32_t& rx = buffers_[static_cast<std::size_t>(r.rx)];
  rx = rx >> 8 | std::uint32_t{reverse8(line)} << 24;
  if (bank_[reg("SHIFTSTAT")] & bit(r.rx)) bank_[reg("SHIFTERR")] |= bit(r.rx);  // overrun
  bank_[reg("SHIFTSTAT")] |= bit(r.rx);
  const unsigned expected = field(bank_[reg("SHIFTCFG") + r.rx], FLEXIO_SHIFTCFG_SSTOP_MASK);
  if ((expected == kSstopLow && !ack) || (expected == kSstopHigh && ack)) bank_[reg("SHIFTERR")] |= bit(r.rx);

  const bool more = ++word_ < words_;
  if (more) {
    if (bank_[reg("SHIFTSTAT")] & bit(r.tx)) bank_[reg("SHIFTERR")] |= bit(r.tx);  // underrun: the old value again
    tx_word_ = static_cast<std::uint8_t>(buffers_[static_cast<std::size_t>(r.tx)]);
    bank_[reg("SHIFTSTAT")] |= bit(r.tx);
  }
  flags_changed_();

  const Cycles hold = took_part != nullptr ? took_part->holds_clock() : 0;
  if (hold == kNever) return;  // stalled until the run is ended from outside
  const std::uint64_t next_bit = 1 + 9 * std::uint64_t{word_};
  if (hold > 0) {
    // The bits still to come count from the first edge after SCL is released.
    const std::uint64_t released = edge_after(machine_.now() + hold);
    first_edge_ = released - next_bit * bit_clocks_;
  }
  if (more) {
    schedule(Step::AckSlot, next_bit + 8);
  } else {
    schedule(Step::EndOfRun, next_bit + 1);
  }
}

std::uint64_t FlexioI2cMaster::edge_after(Cycles cycle) const { return clock_.clocks_in(cycle) + 1; }

void FlexioI2cMaster::end_of_run() {
  running_ = false;
  bank_[reg("TIMSTAT")] |= bit(run_roles_.scl_timer);
  if (field(bank_[reg("TIMCFG") + run_roles_.scl_timer], FLEXIO_TIMCFG_TSTOP_MASK) >= kTstopOnDisable) release_bus();
  flags_changed_();
  maybe_start();
}

void FlexioI2cMaster::abort_run() {
  if (!running_) return;
  machine_.scheduler().cancel(event_);
  event_ = 0;
  running_ = false;
  release_bus();
}

void FlexioI2cMaster::release_bus() {
  if (!bus_held_) return;
  bus_held_ = false;
  phase_ = Phase::Nobody;
  device_ = nullptr;
  emit(I2cEvent::Kind::Stop);
}

void FlexioI2cMaster::emit(I2cEvent::Kind kind, std::uint8_t byte, bool ack) {
  const I2cEvent event{machine_.now(), kind, byte, ack};
  for (const Listener& listener : listeners_) listener(event);
}

}  // namespace sim
