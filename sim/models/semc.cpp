/*
 * Models the SEMC as a register bank with an IP command engine and a tracker of the SDRAM device's
 * initialisation. issue() handles an IPCMD write: it logs the command in commands_, decides its
 * result and schedules complete() kIpCommandTime later. running_ holds that event while it is
 * pending, which makes STS0 read busy and a second command fail at once. complete() sets the INTR
 * flags and advances the precharge, refresh and mode-set sequence on chip select 0. After every
 * write, software reset and completion, update_line() recomputes the interrupt line and
 * update_sdram() re-evaluates sdram_unusable_reason(), calling the listener only when usability
 * flips.
 */
#include "models/semc.h"

#include "cpu/text.h"

namespace sim {

namespace {

constexpr std::uint32_t kMcrSwrst = SEMC_MCR_SWRST_MASK, kMcrMdis = SEMC_MCR_MDIS_MASK;
constexpr std::uint32_t kIpCmdDone = SEMC_INTR_IPCMDDONE_MASK, kIpCmdErr = SEMC_INTR_IPCMDERR_MASK;
// Both the writable bits of INTR and the flags that can raise the interrupt line.
constexpr std::uint32_t kIntrBits = SEMC_INTR_IPCMDDONE_MASK | SEMC_INTR_IPCMDERR_MASK | SEMC_INTR_AXICMDERR_MASK |
                                    SEMC_INTR_AXIBUSERR_MASK | SEMC_INTR_NDPAGEEND_MASK | SEMC_INTR_NDNOPEND_MASK;
// The SDRAM commands of IPCMD.CMD.
constexpr std::uint16_t kRead = 0x8, kWrite = 0x9, kModeSet = 0xA, kAutoRefresh = 0xC, kPrechargeAll = 0xF;
// The SDRAM device's mode register: burst length 2^n, CAS latency.
constexpr std::uint32_t kModeBurstLength = 0x07u, kModeCasLatency = 0x70u;

// The board's device.
constexpr std::uint32_t kSdramBase = 0x80000000u;
constexpr std::uint32_t kSdramMs = 13;  // 4 KB << 13 = 32 MB
// The device's port width and column bits, checked against SDRAMCR0.
constexpr unsigned kPortBits = 16, kColumnBits = 9;

// MCR's writable mask leaves out SWRST, so that bit is never stored. IPCMD stores only CMD, so the
// key is never kept. STS covers the 16 words from 0x0C0.
constexpr auto kRegisters = register_table({
    {"MCR", 0x000, 0x10000002u, ~kMcrSwrst},
    {"IOCR", 0x004},
    {"BMCR0", 0x008},
    {"BMCR1", 0x00C},
    {"BR0", 0x010, 0x8000001Du},
    {"BR1", 0x014, 0x8400001Cu},
    {"BR2", 0x018, 0x8800001Cu},
    {"BR3", 0x01C, 0x8C00001Cu},
    {"BR4", 0x020, 0x9E00001Au},
    {"BR5", 0x024, 0x90000018u},
    {"BR6", 0x028, 0x98000018u},
    {"BR7", 0x02C, 0x9C00001Au},
    {"BR8", 0x030, 0x00000026u},
    {"INTEN", 0x038},
    {"INTR", 0x03C, 0, kIntrBits, WriteKind::OneToClear},
    {"SDRAMCR0", 0x040, 0x00000C26u},
    {"SDRAMCR1", 0x044, 0x00994934u},
    {"SDRAMCR2", 0x048, 0x80000EEEu},
    {"SDRAMCR3", 0x04C, 0x40808000u},
    {"NANDCR0", 0x050},
    {"NANDCR1", 0x054},
    {"NANDCR2", 0x058},
    {"NANDCR3", 0x05C},
    {"NORCR0", 0x060},
    {"NORCR1", 0x064},
    {"NORCR2", 0x068},
    {"NORCR3", 0x06C},
    {"SRAMCR0", 0x070},
    {"SRAMCR1", 0x074},
    {"SRAMCR2", 0x078},
    {"SRAMCR3", 0x07C},
    {"DBICR0", 0x080},
    {"DBICR1", 0x084},
    {"IPCR0", 0x090},
    {"IPCR1", 0x094},
    {"IPCR2", 0x098},
    {"IPCMD", 0x09C, 0, SEMC_IPCMD_CMD_MASK},  // KEY is write-only
    {"IPTXDAT", 0x0A0},
    {"IPRXDAT", 0x0B0, 0, 0},
    {.name = "STS", .offset = 0x0C0, .writable = 0, .count = 16},
});
// A register's index in the bank, by its name.
consteval int reg(std::string_view name) { return index_of(kRegisters, name); }
static_assert(reg("BR3") == reg("BR0") + 3);  // chip selects 0..3 by number

// Codes 0..2 give 1, 2 or 4; code 3 and above give 8.
unsigned burst_of_sdramcr0(std::uint32_t code) { return code >= 3 ? 8 : 1u << code; }
// Codes 0 and 1 both mean a latency of 1; larger codes stand as themselves, e.g. 3 gives 3.
unsigned cas_of_sdramcr0(std::uint32_t code) { return code < 2 ? 1 : code; }
// A field value of 0 encodes 256.
unsigned or_256(std::uint32_t field_value) { return field_value == 0 ? 256 : field_value; }

}  // namespace

SemcModel::SemcModel(Machine& machine) : BankModel(machine, kRegisters) { cpu().name_irq(kIrq, "SEMC"); }

// Cancelling the pending completion stops the scheduled lambda, which captures this, from running
// on a destroyed model.
SemcModel::~SemcModel() { machine().scheduler().cancel(running_); }

std::uint32_t SemcModel::value_of(int index) const {
  // Only the first STS word is computed: IDLE is set exactly when no completion is pending.
  if (index == reg("STS")) return running_ == 0 ? SEMC_STS0_IDLE_MASK : 0u;
  return bank_[index];
}

void SemcModel::written(int index, std::uint32_t, std::uint32_t value) {
  // SWRST is handled first, and the return skips any other effect of the same write.
  if (index == reg("MCR") && (value & kMcrSwrst)) {
    software_reset();
    return;
  }
  // The line and usability are re-evaluated after every write, since INTEN, INTR, MCR, BR0 or
  // SDRAMCR may have changed.
  if (index == reg("IPCMD")) issue(value);
  update_line();
  update_sdram();
}

// Cancelling the pending completion means its INTR flags never appear. The initialisation state is
// cleared, so the device needs the whole sequence again; commands_ and fail_countdown_ are kept.
void SemcModel::software_reset() {
  bank_.reset();
  machine().scheduler().cancel(running_);
  running_ = 0;
  precharged_ = false;
  refreshes_ = 0;
  initialised_ = false;
  update_line();
  update_sdram();
}

// Returns the first valid chip select among 0..3 whose region holds the address, or -1. Size is 4
// KB << MS, e.g. MS 13 gives 32 MB; MS of 20 or more covers the whole 4 GB. For an address below
// the base, the subtraction wraps to a large value, e.g. 0x7FFFFFFF - 0x80000000 = 0xFFFFFFFF, and
// fails the test.
int SemcModel::chip_select_of(std::uint32_t address) const {
  for (int cs = 0; cs < 4; ++cs) {
    const std::uint32_t br = bank_[reg("BR0") + cs];
    if ((br & SEMC_BR_VLD_MASK) == 0) continue;
    const std::uint32_t ms = field(br, SEMC_BR_MS_MASK);
    const std::uint64_t size = ms >= 20 ? (std::uint64_t{1} << 32) : (std::uint64_t{4096} << ms);
    if (address - (br & SEMC_BR_BA_MASK) < size) return cs;
  }
  return -1;
}

void SemcModel::issue(std::uint32_t ipcmd) {
  IpCommand command{now(), static_cast<std::uint16_t>(field(ipcmd, SEMC_IPCMD_CMD_MASK)), bank_[reg("IPCR0")],
                    bank_[reg("IPTXDAT")], IpResult::Done};
  // A keyless write is logged but sets no flag, schedules nothing and leaves the failure countdown
  // untouched.
  if (field(ipcmd, SEMC_IPCMD_KEY_MASK) != SEMC_IPCMD_KEY_VALUE) {
    command.result = IpResult::IgnoredWithoutKey;
    commands_.push_back(command);
    return;
  }
  // A command issued while another runs fails at once with IPCMDERR but no IPCMDDONE, and leaves
  // the running one untouched.
  if (running_ != 0) {
    command.result = IpResult::Error;
    commands_.push_back(command);
    bank_[reg("INTR")] |= kIpCmdErr;
    return;
  }
  // -1 means no failure is asked for. After fail_next_ip_command(2), the countdown goes 2→1→0 over
  // two commands, so the third command is injected and the countdown returns to -1.
  const bool injected = fail_countdown_ == 0;
  if (fail_countdown_ >= 0) --fail_countdown_;
  // A mapped READ or WRITE is reported and neither logged nor scheduled; an injected failure takes
  // precedence and ends as an Error.
  if (!injected && (command.command == kRead || command.command == kWrite) && chip_select_of(command.address) >= 0) {
    machine().fault("SEMC: IP " + std::string(command.command == kRead ? "READ" : "WRITE") + " of " +
                    hex32(command.address) + ": data transfers through IP commands are not modelled");
    return;
  }
  // Codes 0x8..0xF count as SDRAM commands.
  const bool sdram_command = command.command >= kRead && command.command <= kPrechargeAll;
  // A failing command is still scheduled, so its IPCMDERR arrives together with IPCMDDONE after
  // kIpCommandTime.
  if (injected || (bank_[reg("MCR")] & kMcrMdis) || !sdram_command || chip_select_of(command.address) < 0) {
    command.result = IpResult::Error;
  }
  commands_.push_back(command);
  running_ = machine().scheduler().schedule_in(kIpCommandTime, [this, command] { complete(command); });
}

void SemcModel::complete(const IpCommand& command) {
  // Cleared first, so STS reads idle and a new command can be issued from here on.
  running_ = 0;
  bank_[reg("INTR")] |= kIpCmdDone | (command.result == IpResult::Error ? kIpCmdErr : 0u);
  // Only successful commands on chip select 0 advance the sequence, and only before
  // initialisation, so mode_ is fixed until SWRST.
  if (command.result == IpResult::Done && chip_select_of(command.address) == 0 && !initialised_) {
    switch (command.command) {
      // Precharge-all restarts the refresh count, so the refreshes must come after it.
      case kPrechargeAll:
        precharged_ = true;
        refreshes_ = 0;
        break;
      case kAutoRefresh:
        if (precharged_) ++refreshes_;
        break;
      case kModeSet:
        // The mode register takes the command's IPTXDAT data.
        if (precharged_ && refreshes_ >= 2) {
          initialised_ = true;
          mode_ = command.data;
        }
        break;
      default: break;
    }
  }
  update_line();
  update_sdram();
}

// The line is high while any flag in kIntrBits is both set and enabled.
void SemcModel::update_line() { cpu().set_irq_line(kIrq, (bank_[reg("INTR")] & bank_[reg("INTEN")] & kIntrBits) != 0); }

// Checks run in a fixed order and the first failure is returned.
std::string SemcModel::sdram_unusable_reason() const {
  if (!initialised_) {
    return "the SDRAM has not seen its initialisation (precharge-all, two auto-refreshes, mode-register set on "
           "chip select 0)";
  }
  if (bank_[reg("MCR")] & kMcrMdis) return "the SEMC is disabled (MCR.MDIS)";
  const std::uint32_t br0 = bank_[reg("BR0")];
  if ((br0 & SEMC_BR_VLD_MASK) == 0 || (br0 & SEMC_BR_BA_MASK) != kSdramBase ||
      field(br0, SEMC_BR_MS_MASK) != kSdramMs) {
    return "chip select 0 does not map 32 MB at 0x80000000 (BR0 " + hex32(br0) + ")";
  }
  const SdramTimings t = sdram_timings();
  if (t.port_bits != kPortBits || t.column_bits != kColumnBits) {
    return "SDRAMCR0 sets a " + std::to_string(t.port_bits) + "-bit port with " + std::to_string(t.column_bits) +
           " column bits; the device has 16 and 9";
  }
  const std::uint32_t mode_burst = field(mode_, kModeBurstLength);
  // Mode codes 0..3 give bursts of 1..8; larger codes give 0, which never equals SDRAMCR0's burst,
  // e.g. mode 0x31 gives burst 2 and CAS 3.
  const unsigned burst = mode_burst <= 3 ? 1u << mode_burst : 0;
  const unsigned cas = field(mode_, kModeCasLatency);
  if (burst != t.burst_length || cas != t.cas_latency) {
    return "the mode register (value " + hex32(mode_) + ") does not match SDRAMCR0's burst of " +
           std::to_string(t.burst_length) + " and CAS latency " + std::to_string(t.cas_latency);
  }
  if (!t.auto_refresh) return "auto-refresh is off (SDRAMCR3.REN)";
  return {};
}

void SemcModel::update_sdram() {
  const bool usable = sdram_unusable_reason().empty();
  // usable_ starts false, so the listener is first called when the SDRAM becomes usable.
  if (usable == usable_) return;
  usable_ = usable;
  if (listener_) listener_(usable);
}

SemcModel::SdramTimings SemcModel::sdram_timings() const {
  const std::uint32_t cr0 = bank_[reg("SDRAMCR0")], cr1 = bank_[reg("SDRAMCR1")], cr2 = bank_[reg("SDRAMCR2")],
                      cr3 = bank_[reg("SDRAMCR3")];
  SdramTimings t{};
  t.port_bits = (cr0 & SEMC_SDRAMCR0_PS_MASK) ? 16 : 8;
  t.burst_length = burst_of_sdramcr0(field(cr0, SEMC_SDRAMCR0_BL_MASK));
  // COL8 forces 8 column bits; otherwise 12 minus COL, e.g. COL 3 gives the device's 9.
  t.column_bits = (cr0 & SEMC_SDRAMCR0_COL8_MASK) ? 8 : 12 - field(cr0, SEMC_SDRAMCR0_COL_MASK);
  t.cas_latency = cas_of_sdramcr0(field(cr0, SEMC_SDRAMCR0_CL_MASK));
  // Each SDRAMCR1/2 time is its field plus one clock, so a field of 0 means 1 clock.
  t.precharge_to_active = field(cr1, SEMC_SDRAMCR1_PRE2ACT_MASK) + 1;
  t.active_to_read_write = field(cr1, SEMC_SDRAMCR1_ACT2RW_MASK) + 1;
  t.refresh_recovery = field(cr1, SEMC_SDRAMCR1_RFRC_MASK) + 1;
  t.write_recovery = field(cr1, SEMC_SDRAMCR1_WRC_MASK) + 1;
  t.cke_off = field(cr1, SEMC_SDRAMCR1_CKEOFF_MASK) + 1;
  t.active_to_precharge = field(cr1, SEMC_SDRAMCR1_ACT2PRE_MASK) + 1;
  t.self_refresh_recovery = field(cr2, SEMC_SDRAMCR2_SRRC_MASK) + 1;
  t.refresh_to_refresh = field(cr2, SEMC_SDRAMCR2_REF2REF_MASK) + 1;
  t.active_to_active = field(cr2, SEMC_SDRAMCR2_ACT2ACT_MASK) + 1;
  t.idle_timeout_periods = or_256(field(cr2, SEMC_SDRAMCR2_ITO_MASK));
  t.auto_refresh = (cr3 & SEMC_SDRAMCR3_REN_MASK) != 0;
  t.refresh_burst_rows = field(cr3, SEMC_SDRAMCR3_REBL_MASK) + 1;
  t.prescale = or_256(field(cr3, SEMC_SDRAMCR3_PRESCALE_MASK));
  t.refresh_periods = or_256(field(cr3, SEMC_SDRAMCR3_RT_MASK));
  t.urgent_periods = or_256(field(cr3, SEMC_SDRAMCR3_UT_MASK));
  return t;
}

}  // namespace sim
