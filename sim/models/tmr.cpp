#include "models/tmr.h"

#include <algorithm>
#include <string>

namespace sim {

namespace {

constexpr std::uint16_t kSctrlFlags = TMR_SCTRL_TCF_MASK | TMR_SCTRL_TOF_MASK | TMR_SCTRL_IEF_MASK;
// Not FORCE (write-only), INPUT (read-only) or the flags.
constexpr std::uint16_t kSctrlWritable = TMR_SCTRL_OEN_MASK | TMR_SCTRL_OPS_MASK | TMR_SCTRL_VAL_MASK |
                                         TMR_SCTRL_EEOF_MASK | TMR_SCTRL_MSTR_MASK | TMR_SCTRL_CAPTURE_MODE_MASK |
                                         TMR_SCTRL_IPS_MASK | TMR_SCTRL_IEFIE_MASK | TMR_SCTRL_TOFIE_MASK |
                                         TMR_SCTRL_TCFIE_MASK;
constexpr std::uint16_t kCsctrlFlags = TMR_CSCTRL_TCF1_MASK | TMR_CSCTRL_TCF2_MASK;
// Not UP (read-only) or the flags.
constexpr std::uint16_t kCsctrlWritable = TMR_CSCTRL_CL1_MASK | TMR_CSCTRL_CL2_MASK | TMR_CSCTRL_TCF1EN_MASK |
                                          TMR_CSCTRL_TCF2EN_MASK | TMR_CSCTRL_TCI_MASK | TMR_CSCTRL_ROC_MASK |
                                          TMR_CSCTRL_ALT_LOAD_MASK | TMR_CSCTRL_FAULT_MASK | TMR_CSCTRL_DBG_EN_MASK;

// Each of a channel's registers is an array of the four channels' (0x20 apart); ENBL sits in
// channel 0's slot only.
constexpr int kChannels = 4;
constexpr Register channels(const char* name, std::uint32_t offset, std::uint32_t writable = 0xFFFFu) {
  return {.name = name, .offset = offset, .writable = writable, .width = 16, .count = kChannels, .stride = 0x20};
}
constexpr auto kRegisters = register_table({
    channels("COMP1", 0x00),
    channels("COMP2", 0x02),
    channels("CAPT", 0x04),
    channels("LOAD", 0x06),
    channels("HOLD", 0x08),
    channels("CNTR", 0x0A),
    channels("CTRL", 0x0C),
    channels("SCTRL", 0x0E, kSctrlWritable),
    channels("CMPLD1", 0x10),
    channels("CMPLD2", 0x12),
    channels("CSCTRL", 0x14, kCsctrlWritable),
    channels("FILT", 0x16, TMR_FILT_FILT_PER_MASK | TMR_FILT_FILT_CNT_MASK),
    channels("DMA", 0x18, TMR_DMA_IEFDE_MASK | TMR_DMA_CMPLD1DE_MASK | TMR_DMA_CMPLD2DE_MASK),
    {.name = "ENBL", .offset = 0x1E, .reset = TMR_ENBL_ENBL_MASK, .writable = TMR_ENBL_ENBL_MASK, .width = 16},
});
// A channel's register is its array's first index plus the channel.
constexpr int kComp1 = index_of(kRegisters, "COMP1"), kComp2 = index_of(kRegisters, "COMP2"),
              kLoad = index_of(kRegisters, "LOAD"), kHold = index_of(kRegisters, "HOLD"),
              kCntr = index_of(kRegisters, "CNTR"), kCtrl = index_of(kRegisters, "CTRL"),
              kSctrl = index_of(kRegisters, "SCTRL"), kCsctrl = index_of(kRegisters, "CSCTRL"),
              kEnbl = index_of(kRegisters, "ENBL");
static_assert(kEnbl % kChannels == 0);  // so that array_of tells ENBL from the arrays

// The array a channel register belongs to (its first index), and the channel.
int array_of(int index) { return index - index % kChannels; }
int channel_of(int index) { return index % kChannels; }

// A channel's register in the bank.
std::uint32_t& reg(RegisterBank& bank, int channel, int r) { return bank[r + channel]; }

// Whether a channel has a flag set together with its enable: in SCTRL each enable sits one bit
// below its flag, in CSCTRL two bits above.
static_assert(TMR_SCTRL_TCF_MASK == TMR_SCTRL_TCFIE_MASK << 1 && TMR_SCTRL_TOF_MASK == TMR_SCTRL_TOFIE_MASK << 1 &&
              TMR_SCTRL_IEF_MASK == TMR_SCTRL_IEFIE_MASK << 1);
static_assert(TMR_CSCTRL_TCF1_MASK == TMR_CSCTRL_TCF1EN_MASK >> 2 && TMR_CSCTRL_TCF2_MASK == TMR_CSCTRL_TCF2EN_MASK >> 2);
bool raises(RegisterBank& bank, int channel) {
  const std::uint32_t sctrl = reg(bank, channel, kSctrl), csctrl = reg(bank, channel, kCsctrl);
  return (sctrl & (sctrl << 1) & kSctrlFlags) != 0 || (csctrl & (csctrl >> 2) & kCsctrlFlags) != 0;
}

unsigned count_mode(std::uint32_t ctrl) { return field(ctrl, TMR_CTRL_CM_MASK); }
unsigned primary_source(std::uint32_t ctrl) { return field(ctrl, TMR_CTRL_PCS_MASK); }

// Counts from `from` until the counter counts into `to`: 1 .. 65536.
std::uint64_t distance(std::uint16_t from, std::uint16_t to) {
  return ((static_cast<std::uint32_t>(to) - from - 1u) & 0xFFFFu) + 1u;
}

}  // namespace

TmrModel::TmrModel(Machine& machine, CcmModel& ccm) : BankModel(machine, kRegisters), ccm_(ccm) {
  cpu().name_irq(kTmr4Irq, "TMR4");
  ccm.on_root_change(ClockRoot::Ipg, [this] { clock_changed(); });
}

TmrModel::~TmrModel() {
  for (const Channel& ch : channels_) machine().scheduler().cancel(ch.event);
}

std::uint16_t TmrModel::counter(int channel) {
  sync(channel);
  return static_cast<std::uint16_t>(reg(bank_, channel, kCntr));
}

void TmrModel::reading(int index) {
  if (array_of(index) != kCntr) return;
  // Reading one channel's counter copies the others' into their HOLD.
  const int channel = channel_of(index);
  for (int other = 0; other < kChannels; ++other) {
    sync(other);
    if (other != channel) reg(bank_, other, kHold) = reg(bank_, other, kCntr);
  }
}

bool TmrModel::writing(int index) {
  // A write of a counting register takes effect on the count up to this moment.
  if (index == kEnbl) {
    for (int channel = 0; channel < kChannels; ++channel) sync(channel);
    return true;
  }
  const int r = array_of(index);
  if (r == kComp1 || r == kComp2 || r == kLoad || r == kCntr || r == kCtrl) sync(channel_of(index));
  return true;
}

void TmrModel::written(int index, std::uint32_t before, std::uint32_t value) {
  if (index == kEnbl) {
    for (int channel = 0; channel < kChannels; ++channel) restart(channel);
    return;
  }
  const int channel = channel_of(index);
  switch (array_of(index)) {
    case kComp1:
    case kComp2:
    case kLoad:
    case kCntr:
    case kCtrl: restart(channel); break;
    case kSctrl:  // flags: writing 0 clears, writing 1 keeps
      reg(bank_, channel, kSctrl) &= ~(before & kSctrlFlags & ~value);
      update_line(channel);
      break;
    case kCsctrl:
      reg(bank_, channel, kCsctrl) &= ~(before & kCsctrlFlags & ~value);
      update_line(channel);
      break;
    default: break;
  }
}

void TmrModel::restart(int channel) {
  Channel& ch = channels_[static_cast<std::size_t>(channel)];
  machine().scheduler().cancel(ch.event);
  ch.event = 0;
  ch.counting = false;
  const std::uint32_t ctrl = reg(bank_, channel, kCtrl);
  const unsigned mode = count_mode(ctrl);
  if (mode == 0 || !((bank_[kEnbl] >> channel) & 1u)) return;
  const unsigned pcs = primary_source(ctrl);
  if (mode != 1 || pcs < 8 || (ctrl & (TMR_CTRL_DIR_MASK | TMR_CTRL_ONCE_MASK))) {
    machine().fault("TMR4 channel " + std::to_string(channel) + ": CTRL " + hex32(ctrl) +
                    " selects a way of counting that is not modelled (only count mode 1 on the IP bus "
                    "clock, counting up, repeatedly)");
    return;
  }
  const ModuleClock ipg = ccm_.root_clock(ClockRoot::Ipg);
  if (ipg.off()) return;
  ch.clock = ModuleClock(ipg.hz(), ipg.divider() << (pcs - 8));
  ch.counting = true;
  ch.anchor = now();
  ch.counts = 0;
  schedule(channel);
}

void TmrModel::clock_changed() {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (!channels_[static_cast<std::size_t>(channel)].counting) continue;
    sync(channel);
    restart(channel);
  }
}

void TmrModel::sync(int channel) {
  Channel& ch = channels_[static_cast<std::size_t>(channel)];
  if (!ch.counting) return;
  // An event due now has run already; stop short of one that has not.
  const std::uint64_t total = std::min(ch.clock.clocks_in(now() - ch.anchor), ch.due - 1);
  std::uint32_t& cntr = reg(bank_, channel, kCntr);
  cntr = static_cast<std::uint16_t>(cntr + (total - ch.counts));
  ch.counts = total;
}

void TmrModel::schedule(int channel) {
  Channel& ch = channels_[static_cast<std::size_t>(channel)];
  const auto cntr = static_cast<std::uint16_t>(reg(bank_, channel, kCntr));
  const std::uint64_t steps =
      std::min({distance(cntr, static_cast<std::uint16_t>(reg(bank_, channel, kComp1))),
                distance(cntr, static_cast<std::uint16_t>(reg(bank_, channel, kComp2))), std::uint64_t{0x10000u} - cntr});
  ch.due = ch.counts + steps;
  ch.event = machine().scheduler().schedule_at(
      ch.clock.after(ch.anchor, ch.due),
      [](void* model, std::uintptr_t c) { static_cast<TmrModel*>(model)->on_event(static_cast<int>(c)); }, this,
      static_cast<std::uintptr_t>(channel));
}

void TmrModel::on_event(int channel) {
  Channel& ch = channels_[static_cast<std::size_t>(channel)];
  ch.event = 0;
  std::uint32_t& cntr = reg(bank_, channel, kCntr);
  const auto reached = static_cast<std::uint16_t>(cntr + (ch.due - ch.counts));
  ch.counts = ch.due;
  cntr = reached;
  if (reached == reg(bank_, channel, kComp1)) {
    reg(bank_, channel, kSctrl) |= TMR_SCTRL_TCF_MASK;
    reg(bank_, channel, kCsctrl) |= TMR_CSCTRL_TCF1_MASK;
    if (reg(bank_, channel, kCtrl) & TMR_CTRL_LENGTH_MASK) cntr = reg(bank_, channel, kLoad);
  }
  if (reached == reg(bank_, channel, kComp2)) reg(bank_, channel, kCsctrl) |= TMR_CSCTRL_TCF2_MASK;
  if (reached == 0) reg(bank_, channel, kSctrl) |= TMR_SCTRL_TOF_MASK;  // counted up from 0xFFFF
  update_line(channel);
  schedule(channel);
}

// The line is high while any channel raises it; only `channel`'s flags or enables changed. The
// line moves only when the set of raising channels does.
void TmrModel::update_line(int channel) {
  const unsigned bit = 1u << channel;
  const unsigned now_raising = raises(bank_, channel) ? raising_ | bit : raising_ & ~bit;
  if (now_raising == raising_) return;
  raising_ = now_raising;
  cpu().set_irq_line(kTmr4Irq, raising_ != 0);
}

}  // namespace sim
