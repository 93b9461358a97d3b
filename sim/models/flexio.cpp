#include "models/flexio.h"

#include <cmath>

#include "device/fields/flexio.h"
#include "device/irq.h"

namespace sim {

namespace {

constexpr int kShifters = 4, kTimers = 4;
constexpr int kViews = 7;  // SHIFTBUF, BIS, BYS, BBS, NBS, HWS, NIS

enum Reg : int {
  kVerid, kParam, kCtrl, kPin, kShiftstat, kShifterr, kTimstat, kShiftsien, kShifteien, kTimien,
  kShiftsden, kShiftstate,
  kShiftctl, kShiftcfg = kShiftctl + 4, kBuf = kShiftcfg + 4, kTimctl = kBuf + kViews * 4,
  kTimcfg = kTimctl + 4, kTimcmp = kTimcfg + 4,
};

constexpr std::uint32_t kFlexen = FLEXIO_CTRL_FLEXEN_MASK, kSwrst = FLEXIO_CTRL_SWRST_MASK;
// Field values: the shifter and timer modes, stop bits and trigger sources the I2C master uses.
constexpr std::uint32_t kSmodReceive = 1, kSmodTransmit = 2;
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
constexpr std::uint32_t kViewOffsets[kViews] = {0x200, 0x280, 0x300, 0x380, 0x680, 0x700, 0x780};
// Keeps a clock period such as 8.75 core clocks from rounding a whole number of cycles to the
// module clock edge before or after it.
constexpr double kEdgeMargin = 1e-6;

std::vector<RegisterLayout> layouts() {
  constexpr auto w1c = WriteKind::OneToClear;
  constexpr std::uint32_t kVersion = FLEXIO_VERID_MAJOR(1) | FLEXIO_VERID_MINOR(1) | FLEXIO_VERID_FEATURE(1);
  constexpr std::uint32_t kParameters = FLEXIO_PARAM_TRIGGER(2) | FLEXIO_PARAM_PIN(32) | FLEXIO_PARAM_TIMER(kTimers) |
                                        FLEXIO_PARAM_SHIFTER(kShifters);
  constexpr std::uint32_t kCtrlBits = FLEXIO_CTRL_DOZEN_MASK | FLEXIO_CTRL_DBGE_MASK | FLEXIO_CTRL_FASTACC_MASK |
                                      FLEXIO_CTRL_SWRST_MASK | FLEXIO_CTRL_FLEXEN_MASK;
  constexpr std::uint32_t kShiftctlBits = FLEXIO_SHIFTCTL_TIMSEL_MASK | FLEXIO_SHIFTCTL_TIMPOL_MASK |
                                          FLEXIO_SHIFTCTL_PINCFG_MASK | FLEXIO_SHIFTCTL_PINSEL_MASK |
                                          FLEXIO_SHIFTCTL_PINPOL_MASK | FLEXIO_SHIFTCTL_SMOD_MASK;
  constexpr std::uint32_t kShiftcfgBits = FLEXIO_SHIFTCFG_PWIDTH_MASK | FLEXIO_SHIFTCFG_INSRC_MASK |
                                          FLEXIO_SHIFTCFG_SSTOP_MASK | FLEXIO_SHIFTCFG_SSTART_MASK;
  constexpr std::uint32_t kTimctlBits = FLEXIO_TIMCTL_TRGSEL_MASK | FLEXIO_TIMCTL_TRGPOL_MASK |
                                        FLEXIO_TIMCTL_TRGSRC_MASK | FLEXIO_TIMCTL_PINCFG_MASK |
                                        FLEXIO_TIMCTL_PINSEL_MASK | FLEXIO_TIMCTL_PINPOL_MASK |
                                        FLEXIO_TIMCTL_TIMOD_MASK;
  constexpr std::uint32_t kTimcfgBits = FLEXIO_TIMCFG_TIMOUT_MASK | FLEXIO_TIMCFG_TIMDEC_MASK |
                                        FLEXIO_TIMCFG_TIMRST_MASK | FLEXIO_TIMCFG_TIMDIS_MASK |
                                        FLEXIO_TIMCFG_TIMENA_MASK | FLEXIO_TIMCFG_TSTOP_MASK |
                                        FLEXIO_TIMCFG_TSTART_MASK;
  std::vector<RegisterLayout> s = {
      {0x000, kVersion, 0},
      {0x004, kParameters, 0},
      {0x008, 0, kCtrlBits},
      {0x00C, 0, 0},  // PIN
      {0x010, 0, FLEXIO_SHIFTSTAT_SSF_MASK, w1c},
      {0x014, 0, FLEXIO_SHIFTERR_SEF_MASK, w1c},
      {0x018, 0, FLEXIO_TIMSTAT_TSF_MASK, w1c},
      {0x020, 0, FLEXIO_SHIFTSIEN_SSIE_MASK},
      {0x024, 0, FLEXIO_SHIFTEIEN_SEIE_MASK},
      {0x028, 0, FLEXIO_TIMIEN_TEIE_MASK},
      {0x030, 0, FLEXIO_SHIFTSDEN_SSDE_MASK},
      {0x040, 0, FLEXIO_SHIFTSTATE_STATE_MASK},
  };
  const auto four = [&s](std::uint32_t offset, std::uint32_t writable) {
    for (std::uint32_t n = 0; n < 4; ++n) s.push_back({offset + 4 * n, 0, writable});
  };
  four(0x080, kShiftctlBits);
  four(0x100, kShiftcfgBits);
  for (const std::uint32_t offset : kViewOffsets) four(offset, 0xFFFFFFFFu);
  four(0x400, kTimctlBits);
  four(0x480, kTimcfgBits);
  four(0x500, FLEXIO_TIMCMP_CMP_MASK);
  return s;
}

std::uint32_t bit(int n) { return 1u << n; }

std::uint8_t reverse8(std::uint32_t byte) {
  std::uint8_t out = 0;
  for (int i = 0; i < 8; ++i) out = static_cast<std::uint8_t>(std::uint32_t{out} << 1 | ((byte >> i) & 1u));
  return out;
}

std::uint32_t byte_swap(std::uint32_t v) {
  return v << 24 | (v & 0xFF00u) << 8 | (v >> 8 & 0xFF00u) | v >> 24;
}

std::uint32_t nibble_swap(std::uint32_t v) { return (v & 0x0F0F0F0Fu) << 4 | (v >> 4 & 0x0F0F0F0Fu); }

std::uint32_t reverse_in_bytes(std::uint32_t v) {
  std::uint32_t out = 0;
  for (unsigned b = 0; b < 32; b += 8) out |= std::uint32_t{reverse8(v >> b)} << b;
  return out;
}

// Every view is its own inverse, so one function serves reads and writes.
std::uint32_t view(int which, std::uint32_t v) {
  switch (which) {
    case 1: return byte_swap(reverse_in_bytes(v));  // all 32 bits reversed
    case 2: return byte_swap(v);
    case 3: return reverse_in_bytes(v);
    case 4: return nibble_swap(v);
    case 5: return v << 16 | v >> 16;
    case 6: return nibble_swap(byte_swap(v));
    default: return v;
  }
}

unsigned smod(std::uint32_t shiftctl) { return field(shiftctl, FLEXIO_SHIFTCTL_SMOD_MASK); }
unsigned timod(std::uint32_t timctl) { return field(timctl, FLEXIO_TIMCTL_TIMOD_MASK); }
// The pin of a shifter or a timer: PINSEL has the same place in SHIFTCTL and TIMCTL.
static_assert(FLEXIO_SHIFTCTL_PINSEL_MASK == FLEXIO_TIMCTL_PINSEL_MASK);
unsigned pinsel(std::uint32_t ctl) { return field(ctl, FLEXIO_SHIFTCTL_PINSEL_MASK); }
// The timer that clocks a shifter.
int timsel(std::uint32_t shiftctl) { return static_cast<int>(field(shiftctl, FLEXIO_SHIFTCTL_TIMSEL_MASK)); }

}  // namespace

FlexioModel::FlexioModel(Machine& machine, const CcmModel& ccm, int instance)
    : RegisterModel(machine), ccm_(ccm), instance_(instance), bank_(layouts()) {
  name_[6] = static_cast<char>('0' + instance);
  cpu().name_irq(irq(), name_);
}

FlexioModel::~FlexioModel() { machine().scheduler().cancel(event_); }

std::uint32_t FlexioModel::base() const { return instance_ == 1 ? FLEXIO1_BASE : FLEXIO2_BASE; }

int FlexioModel::irq() const { return instance_ == 1 ? FLEXIO1_IRQn : FLEXIO2_IRQn; }

void FlexioModel::connect_i2c(unsigned sda, unsigned scl, I2cSlave& device) {
  wires_.push_back(Wire{sda, scl, &device});
}

// ---- registers ------------------------------------------------------------------------------

std::uint32_t FlexioModel::read(std::uint32_t offset, unsigned width) {
  if (!width_is(width, 32, offset)) return 0;
  const RegisterBank::Slot slot = bank_.find(offset);
  if (slot.index < 0) return no_register(offset, width, false);
  if (slot.index >= kBuf && slot.index < kTimctl) {
    return buffer_read((slot.index - kBuf) % 4, (slot.index - kBuf) / 4);
  }
  if (slot.index == kPin) {
    std::uint32_t idle = 0;
    for (const Wire& w : wires_) idle |= bit(static_cast<int>(w.sda)) | bit(static_cast<int>(w.scl));
    return idle;
  }
  return reg(slot.index);
}

void FlexioModel::write(std::uint32_t offset, unsigned width, std::uint32_t value) {
  if (!width_is(width, 32, offset)) return;
  const RegisterBank::Slot slot = bank_.find(offset);
  if (slot.index < 0) {
    no_register(offset, width, true);
    return;
  }
  const int index = slot.index;
  if (index != kCtrl && (reg(kCtrl) & kSwrst)) return;  // held in reset
  if (index >= kBuf && index < kTimctl) {
    buffer_write((index - kBuf) % 4, (index - kBuf) / 4, value);
    return;
  }
  const std::array<std::uint32_t, 4> modes_before = {reg(kShiftctl), reg(kShiftctl + 1), reg(kShiftctl + 2),
                                                     reg(kShiftctl + 3)};
  bank_.write(slot, value);
  if (index == kCtrl && (value & kSwrst)) {
    abort_run();
    release_bus();
    bank_.reset();
    reg(kCtrl) = value & bank_.layout(kCtrl).writable;
    buffers_ = {};
  }
  if (index >= kShiftctl && index < kShiftctl + 4) shifter_modes_changed(modes_before);
  const bool configuration = index == kCtrl || (index >= kShiftctl && index < kBuf) || index >= kTimctl;
  if (configuration) configuration_changed();
  if (index == kShiftstat) maybe_start();  // clearing a transmit flag asserts the SCL timer's trigger
  update_line();
}

std::uint32_t FlexioModel::buffer_read(int shifter, int which) {
  if (smod(reg(kShiftctl + shifter)) == kSmodReceive) {
    reg(kShiftstat) &= ~bit(shifter);
    update_line();
  }
  return view(which, buffers_[static_cast<std::size_t>(shifter)]);
}

void FlexioModel::buffer_write(int shifter, int which, std::uint32_t value) {
  buffers_[static_cast<std::size_t>(shifter)] = view(which, value);
  if (smod(reg(kShiftctl + shifter)) != kSmodTransmit) return;
  reg(kShiftstat) &= ~bit(shifter);
  I2cRoles roles{};
  if ((reg(kCtrl) & kFlexen) && (!i2c_roles(roles) || roles.tx != shifter)) {
    machine().fault(std::string(name_) + ": data for transmit shifter " + std::to_string(shifter) +
                    ", which belongs to no I2C master; other FlexIO uses are not modelled");
    return;
  }
  maybe_start();
  update_line();
}

void FlexioModel::shifter_modes_changed(const std::array<std::uint32_t, 4>& before) {
  for (int n = 0; n < kShifters; ++n) {
    const unsigned mode = smod(reg(kShiftctl + n));
    if (mode == smod(before[static_cast<std::size_t>(n)])) continue;
    // A new transmitter starts with an empty buffer; a new receiver with nothing received.
    if (mode == kSmodTransmit) {
      reg(kShiftstat) |= bit(n);
    } else {
      reg(kShiftstat) &= ~bit(n);
    }
  }
}

void FlexioModel::update_line() {
  const std::uint32_t active = (reg(kShiftstat) & reg(kShiftsien)) | (reg(kShifterr) & reg(kShifteien)) |
                               (reg(kTimstat) & reg(kTimien));
  cpu().set_irq_line(irq(), active != 0);
}

// ---- the I2C master -------------------------------------------------------------------------

bool FlexioModel::i2c_roles(I2cRoles& roles) const {
  for (int t = 0; t < kTimers; ++t) {
    const std::uint32_t timctl = reg(kTimctl + t);
    const unsigned trgsel = field(timctl, FLEXIO_TIMCTL_TRGSEL_MASK);
    const bool triggered_by_shifter_flag = (timctl & kInternalActiveLow) == kInternalActiveLow &&
                                           trgsel % kTriggersPerShifter == kShifterFlagTrigger &&
                                           trgsel / kTriggersPerShifter < unsigned{kShifters};
    if (timod(timctl) != kTimodDualBaud || !triggered_by_shifter_flag) continue;
    const int tx = static_cast<int>(trgsel / kTriggersPerShifter);
    const std::uint32_t txctl = reg(kShiftctl + tx);
    if (smod(txctl) != kSmodTransmit) continue;
    const unsigned sda = pinsel(txctl), scl = pinsel(timctl);
    const int bits = timsel(txctl);
    const bool counts_scl_edges = timod(reg(kTimctl + bits)) == kTimod16Bit &&
                                  field(reg(kTimcfg + bits), FLEXIO_TIMCFG_TIMDEC_MASK) == kTimdecPinInput &&
                                  pinsel(reg(kTimctl + bits)) == scl && reg(kTimcmp + bits) == kEightBitCompare;
    if (!counts_scl_edges) continue;
    for (int rx = 0; rx < kShifters; ++rx) {
      const std::uint32_t rxctl = reg(kShiftctl + rx);
      if (smod(rxctl) == kSmodReceive && pinsel(rxctl) == sda && timsel(rxctl) == bits) {
        roles = I2cRoles{tx, rx, t, sda, scl};
        return true;
      }
    }
  }
  return false;
}

void FlexioModel::configuration_changed() {
  I2cRoles roles{};
  const bool master = (reg(kCtrl) & kFlexen) && i2c_roles(roles);
  if (running_) {
    const I2cRoles& r = run_roles_;
    const bool same = master && roles.tx == r.tx && roles.rx == r.rx && roles.scl_timer == r.scl_timer &&
                      roles.sda == r.sda && roles.scl == r.scl;
    if (!same) abort_run();
  } else if (!master) {
    release_bus();
  }
  maybe_start();
}

void FlexioModel::maybe_start() {
  I2cRoles roles{};
  if (running_ || !(reg(kCtrl) & kFlexen) || !i2c_roles(roles)) return;
  if (reg(kShiftstat) & bit(roles.tx)) return;  // the trigger: the transmit buffer holds data
  const double hz = ccm_.root_hz(instance_ == 1 ? ClockRoot::Flexio1 : ClockRoot::Flexio2);
  if (hz <= 0.0) {
    machine().fault(std::string(name_) + ": an I2C transfer starts while the module's clock root is off");
    return;
  }
  clock_cycles_ = static_cast<double>(kCoreClockHz) / hz;
  first_edge_ = edge_after(now());
  run_roles_ = roles;
  running_ = true;
  bit_clocks_ = 0;
  schedule(Step::Begin, 0);
}

void FlexioModel::begin_run() {
  const I2cRoles& r = run_roles_;
  const std::uint32_t timcmp = reg(kTimcmp + r.scl_timer);
  bit_clocks_ = 2u * (field(timcmp, FLEXIO_TIMCMP_CMP_LOW_MASK) + 1u);
  words_ = (field(timcmp, FLEXIO_TIMCMP_CMP_HIGH_MASK) + 1) / kEdgesPerWord;
  word_ = 0;

  emit(bus_held_ ? I2cEvent::Kind::RepeatedStart : I2cEvent::Kind::Start);
  bus_held_ = true;
  phase_ = Phase::Address;
  device_ = nullptr;
  tx_word_ = static_cast<std::uint8_t>(buffers_[static_cast<std::size_t>(r.tx)]);
  reg(kShiftstat) |= bit(r.tx);
  update_line();
  // A start bit, then 9 bits a word: 8 data bits and the ACK slot.
  if (words_ > 0) {
    schedule(Step::AckSlot, 1 + 8);
  } else {
    schedule(Step::EndOfRun, 2);
  }
}

void FlexioModel::schedule(Step step, std::uint64_t bit) {
  step_ = step;
  const double edge = static_cast<double>(first_edge_ + bit * bit_clocks_);
  const auto at = static_cast<Cycles>(std::ceil(edge * clock_cycles_ - kEdgeMargin));
  event_ = machine().scheduler().schedule_at(at, [this] {
    event_ = 0;
    switch (step_) {
      case Step::Begin: begin_run(); break;
      case Step::AckSlot: ack_slot(); break;
      case Step::EndOfWord: end_of_word(); break;
      case Step::EndOfRun: end_of_run(); break;
    }
  });
}

void FlexioModel::ack_slot() {
  master_acks_ = field(reg(kShiftcfg + run_roles_.tx), FLEXIO_SHIFTCFG_SSTOP_MASK) == kSstopLow;
  schedule(Step::EndOfWord, 1 + 9 * (word_ + 1));
}

void FlexioModel::end_of_word() {
  const I2cRoles& r = run_roles_;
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
  if (reg(kShiftstat) & bit(r.rx)) reg(kShifterr) |= bit(r.rx);  // overrun
  reg(kShiftstat) |= bit(r.rx);
  const unsigned expected = field(reg(kShiftcfg + r.rx), FLEXIO_SHIFTCFG_SSTOP_MASK);
  if ((expected == kSstopLow && !ack) || (expected == kSstopHigh && ack)) reg(kShifterr) |= bit(r.rx);

  const bool more = ++word_ < words_;
  if (more) {
    if (reg(kShiftstat) & bit(r.tx)) reg(kShifterr) |= bit(r.tx);  // underrun: the old value again
    tx_word_ = static_cast<std::uint8_t>(buffers_[static_cast<std::size_t>(r.tx)]);
    reg(kShiftstat) |= bit(r.tx);
  }
  update_line();

  const Cycles hold = took_part != nullptr ? took_part->holds_clock() : 0;
  if (hold == kNever) return;  // stalled until the run is ended from outside
  const std::uint64_t next_bit = 1 + 9 * std::uint64_t{word_};
  if (hold > 0) {
    // The bits still to come count from the first edge after SCL is released.
    const std::uint64_t released = edge_after(now() + hold);
    first_edge_ = released - next_bit * bit_clocks_;
  }
  if (more) {
    schedule(Step::AckSlot, next_bit + 8);
  } else {
    schedule(Step::EndOfRun, next_bit + 1);
  }
}

std::uint64_t FlexioModel::edge_after(Cycles cycle) const {
  return static_cast<std::uint64_t>(std::floor(static_cast<double>(cycle) / clock_cycles_ + kEdgeMargin)) + 1;
}

void FlexioModel::end_of_run() {
  running_ = false;
  reg(kTimstat) |= bit(run_roles_.scl_timer);
  if (field(reg(kTimcfg + run_roles_.scl_timer), FLEXIO_TIMCFG_TSTOP_MASK) >= kTstopOnDisable) release_bus();
  update_line();
  maybe_start();
}

void FlexioModel::abort_run() {
  if (!running_) return;
  machine().scheduler().cancel(event_);
  event_ = 0;
  running_ = false;
  release_bus();
}

void FlexioModel::release_bus() {
  if (!bus_held_) return;
  bus_held_ = false;
  phase_ = Phase::Nobody;
  device_ = nullptr;
  emit(I2cEvent::Kind::Stop);
}

void FlexioModel::emit(I2cEvent::Kind kind, std::uint8_t byte, bool ack) {
  const I2cEvent event{now(), kind, byte, ack};
  for (const I2cListener& listener : listeners_) listener(event);
}

}  // namespace sim
