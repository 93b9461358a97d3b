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
// A register's index in the bank, by its name; a channel's register is its array's index plus the
// channel.
consteval int reg(std::string_view name) { return index_of(kRegisters, name); }
static_assert(reg("ENBL") % kChannels == 0);  // so that array_of tells ENBL from the arrays

// The array a channel register belongs to (its first index), and the channel.
int array_of(int index) { return index - index % kChannels; }
int channel_of(int index) { return index % kChannels; }

// Whether a channel has a flag set together with its enable: in SCTRL each enable sits one bit
// below its flag, in CSCTRL two bits above.
static_assert(TMR_SCTRL_TCF_MASK == TMR_SCTRL_TCFIE_MASK << 1 && TMR_SCTRL_TOF_MASK == TMR_SCTRL_TOFIE_MASK << 1 &&
              TMR_SCTRL_IEF_MASK == TMR_SCTRL_IEFIE_MASK << 1);
static_assert(TMR_CSCTRL_TCF1_MASK == TMR_CSCTRL_TCF1EN_MASK >> 2 && TMR_CSCTRL_TCF2_MASK == TMR_CSCTRL_TCF2EN_MASK >> 2);
bool raises(const RegisterBank& bank, int channel) {
  const std::uint32_t sctrl = bank[reg("SCTRL") + channel], csctrl = bank[reg("CSCTRL") + channel];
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
  return static_cast<std::uint16_t>(bank_[reg("CNTR") + channel]);
}

void TmrModel::reading(int index) {
  if (array_of(index) != reg("CNTR")) return;
  // Reading one channel's counter copies the others' into their HOLD.
  const int channel = channel_of(index);
  for (int other = 0; other < kChannels; ++other) {
    sync(other);
    if (other != channel) bank_[reg("HOLD") + other] = bank_[reg("CNTR") + other];
  }
}

bool TmrModel::writing(int index) {
  // A write of a counting register takes effect on the count up to this moment.
  if (index == reg("ENBL")) {
    for (int channel = 0; channel < kChannels; ++channel) sync(channel);
    return true;
  }
  const int r = array_of(index);
  if (r == reg("COMP1") || r == reg("COMP2") || r == reg("LOAD") || r == reg("CNTR") || r == reg("CTRL")) {
    sync(channel_of(index));
  }
  return true;
}

void TmrModel::written(int index, std::uint32_t before, std::uint32_t value) {
  if (index == reg("ENBL")) {
    for (int channel = 0; channel < kChannels; ++channel) restart(channel);
    return;
  }
  const int channel = channel_of(index);
  switch (array_of(index)) {
    case reg("COMP1"):
    case reg("COMP2"):
    case reg("LOAD"):
    case reg("CNTR"):
    case reg("CTRL"): restart(channel); break;
    case reg("SCTRL"):  // flags: writing 0 clears, writing 1 keeps
      bank_[reg("SCTRL") + channel] &= ~(before & kSctrlFlags & ~value);
      update_line(channel);
      break;
    case reg("CSCTRL"):
      bank_[reg("CSCTRL") + channel] &= ~(before & kCsctrlFlags & ~value);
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
  const std::uint32_t ctrl = bank_[reg("CTRL") + channel];
  const unsigned mode = count_mode(ctrl);
  if (mode == 0 || !((bank_[reg("ENBL")] >> channel) & 1u)) return;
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
  std::uint32_t& cntr = bank_[reg("CNTR") + channel];
  cntr = static_cast<std::uint16_t>(cntr + (total - ch.counts));
  ch.counts = total;
}

void TmrModel::schedule(int channel) {
  Channel& ch = channels_[static_cast<std::size_t>(channel)];
  const auto cntr = static_cast<std::uint16_t>(bank_[reg("CNTR") + channel]);
  const std::uint64_t steps = std::min({distance(cntr, static_cast<std::uint16_t>(bank_[reg("COMP1") + channel])),
                                        distance(cntr, static_cast<std::uint16_t>(bank_[reg("COMP2") + channel])),
                                        std::uint64_t{0x10000u} - cntr});
  ch.due = ch.counts + steps;
  ch.event = machine().scheduler().schedule_at(
      ch.clock.after(ch.anchor, ch.due),
      [](void* model, std::uintptr_t c) { static_cast<TmrModel*>(model)->on_event(static_cast<int>(c)); }, this,
      static_cast<std::uintptr_t>(channel));
}

void TmrModel::on_event(int channel) {
  Channel& ch = channels_[static_cast<std::size_t>(channel)];
  ch.event = 0;
  std::uint32_t& cntr = bank_[reg("CNTR") + channel];
  const auto reached = static_cast<std::uint16_t>(cntr + (ch.due - ch.counts));
  ch.counts = ch.due;
  cntr = reached;
  if (reached == bank_[reg("COMP1") + channel]) {
    bank_[reg("SCTRL") + channel] |= TMR_SCTRL_TCF_MASK;
    bank_[reg("CSCTRL") + channel] |= TMR_CSCTRL_TCF1_MASK;
    if (bank_[reg("CTRL") + channel] & TMR_CTRL_LENGTH_MASK) cntr = bank_[reg("LOAD") + channel];
  }
  if (reached == bank_[reg("COMP2") + channel]) bank_[reg("CSCTRL") + channel] |= TMR_CSCTRL_TCF2_MASK;
  if (reached == 0) bank_[reg("SCTRL") + channel] |= TMR_SCTRL_TOF_MASK;  // counted up from 0xFFFF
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
