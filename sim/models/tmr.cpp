#include "tmr.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace sim {

namespace {

constexpr std::uint32_t kComp1 = 0x00, kComp2 = 0x02, kCapt = 0x04, kLoad = 0x06, kHold = 0x08, kCntr = 0x0A,
                        kCtrl = 0x0C, kSctrl = 0x0E, kCmpld1 = 0x10, kCmpld2 = 0x12, kCsctrl = 0x14, kFilt = 0x16,
                        kDma = 0x18, kEnbl = 0x1E;
constexpr std::uint32_t kChannelStride = 0x20;

constexpr std::uint16_t kTcf = 1u << 15, kTcfie = 1u << 14, kTof = 1u << 13, kTofie = 1u << 12, kIef = 1u << 11,
                        kIefie = 1u << 10;
constexpr std::uint16_t kSctrlFlags = kTcf | kTof | kIef;
constexpr std::uint16_t kSctrlWritable = 0x56FBu;  // not FORCE (write-only) nor INPUT (read-only)
constexpr std::uint16_t kTcf1 = 1u << 4, kTcf2 = 1u << 5, kTcf1en = 1u << 6, kTcf2en = 1u << 7;
constexpr std::uint16_t kCsctrlFlags = kTcf1 | kTcf2;
constexpr std::uint16_t kCsctrlWritable = 0xFCCFu;  // not UP (read-only)
constexpr std::uint16_t kLength = 1u << 5, kOnce = 1u << 6, kDir = 1u << 4;

constexpr unsigned count_mode(std::uint16_t ctrl) { return ctrl >> 13; }
constexpr unsigned primary_source(std::uint16_t ctrl) { return (ctrl >> 9) & 0xFu; }

using Wide = unsigned __int128;

std::uint64_t counts_in(Cycles cycles, std::uint64_t rate_hz) {
  return static_cast<std::uint64_t>(Wide{cycles} * rate_hz / kCoreClockHz);
}

// The cycle (from the anchor) at which the `counts`-th count falls.
Cycles cycles_for(std::uint64_t counts, std::uint64_t rate_hz) {
  return static_cast<Cycles>((Wide{counts} * kCoreClockHz + rate_hz - 1) / rate_hz);
}

// Counts from `from` until the counter counts into `to`: 1 .. 65536.
std::uint64_t distance(std::uint16_t from, std::uint16_t to) {
  return ((static_cast<std::uint32_t>(to) - from - 1u) & 0xFFFFu) + 1u;
}

}  // namespace

TmrModel::TmrModel(Machine& machine, const CcmModel& ccm) : RegisterModel(machine), ccm_(ccm) {
  cpu().name_irq(kTmr4Irq, "TMR4");
}

TmrModel::~TmrModel() {
  for (const Channel& ch : channels_) machine().scheduler().cancel(ch.event);
}

std::uint16_t TmrModel::counter(int channel) {
  Channel& ch = channels_[static_cast<std::size_t>(channel)];
  sync(ch);
  return ch.cntr;
}

std::uint32_t TmrModel::read(std::uint32_t offset, unsigned width) {
  if (!width_is(width, 16, offset)) return 0;
  const std::uint32_t index = offset / kChannelStride;
  const std::uint32_t reg = offset % kChannelStride;
  if (index >= channels_.size()) return no_register(offset, width, false);
  Channel& ch = channels_[index];
  switch (reg) {
    case kComp1: return ch.comp1;
    case kComp2: return ch.comp2;
    case kCapt: return ch.capt;
    case kLoad: return ch.load;
    case kHold: return ch.hold;
    case kCntr:
      for (Channel& other : channels_) {
        sync(other);
        if (&other != &ch) other.hold = other.cntr;
      }
      return ch.cntr;
    case kCtrl: return ch.ctrl;
    case kSctrl: return ch.sctrl;
    case kCmpld1: return ch.cmpld1;
    case kCmpld2: return ch.cmpld2;
    case kCsctrl: return ch.csctrl;
    case kFilt: return ch.filt;
    case kDma: return ch.dma;
    case kEnbl:
      if (index == 0) return enbl_;
      [[fallthrough]];
    default: return no_register(offset, width, false);
  }
}

void TmrModel::write(std::uint32_t offset, unsigned width, std::uint32_t value) {
  if (!width_is(width, 16, offset)) return;
  const std::uint32_t index = offset / kChannelStride;
  const std::uint32_t reg = offset % kChannelStride;
  if (index >= channels_.size()) {
    no_register(offset, width, true);
    return;
  }
  Channel& ch = channels_[index];
  const auto v = static_cast<std::uint16_t>(value);
  const auto counting_register = [&](std::uint16_t& field) {
    sync(ch);
    field = v;
    restart(static_cast<int>(index));
  };
  switch (reg) {
    case kComp1: counting_register(ch.comp1); break;
    case kComp2: counting_register(ch.comp2); break;
    case kLoad: counting_register(ch.load); break;
    case kCntr: counting_register(ch.cntr); break;
    case kCtrl: counting_register(ch.ctrl); break;
    case kCapt: ch.capt = v; break;
    case kHold: ch.hold = v; break;
    case kCmpld1: ch.cmpld1 = v; break;
    case kCmpld2: ch.cmpld2 = v; break;
    case kFilt: ch.filt = v & 0x7FFu; break;
    case kDma: ch.dma = v & 0x7u; break;
    case kSctrl:  // flags: writing 0 clears, writing 1 keeps
      ch.sctrl = static_cast<std::uint16_t>((v & kSctrlWritable) | (ch.sctrl & v & kSctrlFlags));
      update_line();
      break;
    case kCsctrl:
      ch.csctrl = static_cast<std::uint16_t>((v & kCsctrlWritable) | (ch.csctrl & v & kCsctrlFlags));
      update_line();
      break;
    case kEnbl:
      if (index == 0) {
        for (Channel& each : channels_) sync(each);
        enbl_ = v & 0xFu;
        for (int n = 0; n < 4; ++n) restart(n);
        break;
      }
      [[fallthrough]];
    default: no_register(offset, width, true);
  }
}

void TmrModel::sync(Channel& ch) {
  if (!ch.counting) return;
  // An event due now has run already; stop short of one that has not.
  const std::uint64_t total = std::min(counts_in(now() - ch.anchor, ch.rate_hz), ch.due - 1);
  ch.cntr = static_cast<std::uint16_t>(ch.cntr + (total - ch.counts));
  ch.counts = total;
}

void TmrModel::restart(int channel) {
  Channel& ch = channels_[static_cast<std::size_t>(channel)];
  machine().scheduler().cancel(ch.event);
  ch.event = 0;
  ch.counting = false;
  const unsigned mode = count_mode(ch.ctrl);
  if (mode == 0 || !((enbl_ >> channel) & 1u)) return;
  const unsigned pcs = primary_source(ch.ctrl);
  if (mode != 1 || pcs < 8 || (ch.ctrl & (kDir | kOnce))) {
    machine().fault("TMR4 channel " + std::to_string(channel) + ": CTRL " + hex32(ch.ctrl) +
                    " selects a way of counting that is not modelled (only count mode 1 on the IP bus clock, "
                    "counting up, repeatedly)");
    return;
  }
  ch.rate_hz = static_cast<std::uint64_t>(std::llround(ccm_.root_hz(ClockRoot::Ipg))) >> (pcs - 8);
  if (ch.rate_hz == 0) return;
  ch.counting = true;
  ch.anchor = now();
  ch.counts = 0;
  schedule(channel);
}

void TmrModel::schedule(int channel) {
  Channel& ch = channels_[static_cast<std::size_t>(channel)];
  const std::uint64_t steps = std::min({distance(ch.cntr, ch.comp1), distance(ch.cntr, ch.comp2),
                                        std::uint64_t{0x10000u} - ch.cntr});
  ch.due = ch.counts + steps;
  ch.event = machine().scheduler().schedule_at(ch.anchor + cycles_for(ch.due, ch.rate_hz),
                                               [this, channel] { on_event(channel); });
}

void TmrModel::on_event(int channel) {
  Channel& ch = channels_[static_cast<std::size_t>(channel)];
  ch.event = 0;
  const auto reached = static_cast<std::uint16_t>(ch.cntr + (ch.due - ch.counts));
  ch.counts = ch.due;
  ch.cntr = reached;
  if (reached == ch.comp1) {
    ch.sctrl |= kTcf;
    ch.csctrl |= kTcf1;
    if (ch.ctrl & kLength) ch.cntr = ch.load;
  }
  if (reached == ch.comp2) ch.csctrl |= kTcf2;
  if (reached == 0) ch.sctrl |= kTof;  // counted up from 0xFFFF
  update_line();
  schedule(channel);
}

void TmrModel::update_line() {
  bool active = false;
  for (const Channel& ch : channels_) {
    const bool sctrl = ((ch.sctrl & kTcf) && (ch.sctrl & kTcfie)) || ((ch.sctrl & kTof) && (ch.sctrl & kTofie)) ||
                       ((ch.sctrl & kIef) && (ch.sctrl & kIefie));
    const bool csctrl = ((ch.csctrl & kTcf1) && (ch.csctrl & kTcf1en)) || ((ch.csctrl & kTcf2) && (ch.csctrl & kTcf2en));
    active = active || sctrl || csctrl;
  }
  cpu().set_irq_line(kTmr4Irq, active);
}

}  // namespace sim
