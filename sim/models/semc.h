// SEMC (0x402F0000) with the board's SDRAM on chip select 0: a 32 MB, 16-bit device with 9
// column bits at 0x80000000.
//
// The IP command interface executes SDRAM commands: a write of IPCMD with KEY 0xA55A starts the
// command at IPCR0 (with IPTXDAT as data); kIpCommandTime later INTR.IPCMDDONE is set, together
// with IPCMDERR when the command failed: the module is disabled (MCR.MDIS), the code is not an
// SDRAM command, the address lies in no valid SDRAM chip-select region (BR0..BR3), another
// command is still running (that one fails at once), or a test asked for the failure. INTR is
// write 1 to clear and drives interrupt line 109 through INTEN. MCR.SWRST puts every register
// back to its reset value and clears itself at once. STS0.IDLE is 0 while a command runs.
//
// The SDRAM becomes usable, and the listener hears of it, once: BR0 maps 32 MB at 0x80000000
// and is valid, MDIS is 0, SDRAMCR0 sets a 16-bit port and 9 column bits, the device has seen
// precharge-all, two auto-refreshes and a mode-register set (in that order, at CS0 addresses)
// whose burst length and CAS latency match SDRAMCR0, and SDRAMCR3.REN is set. Undoing any of
// these makes it unusable again; after SWRST the device has to be initialised again.
//
// Where it differs: an IPCMD write without the key is ignored (no flag), which we take to be
// the chip's behaviour; IP READ and WRITE move no data here and stop the run with a report;
// NAND, NOR, SRAM and DBI commands are not modelled and fail. Timings are not enforced, the
// refresh timer does not run and the AXI side is the host's memory map. SDRAMCR1/2 fields are
// decoded as clocks − 1 (unconfirmed for the chip); NAND/NOR/SRAM/DBI registers reset to 0 and
// are stored.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "device/fields/semc.h"
#include "device/irq.h"
#include "models/register_bank.h"

namespace sim {

class SemcModel : public BankModel {
 public:
  static constexpr std::uint32_t kBase = SEMC_BASE;
  static constexpr std::uint32_t kSize = 0x4000u;
  static constexpr int kIrq = SEMC_IRQn;
  static constexpr Cycles kIpCommandTime = 100;

  enum class IpResult { Done, Error, IgnoredWithoutKey };
  struct IpCommand {
    Cycles cycle;
    std::uint16_t command;
    std::uint32_t address;
    std::uint32_t data;
    IpResult result;
  };

  // SDRAMCR0..3 decoded; times in SEMC clocks.
  struct SdramTimings {
    unsigned port_bits, burst_length, column_bits, cas_latency;
    unsigned precharge_to_active, active_to_read_write, refresh_recovery, write_recovery, cke_off,
        active_to_precharge, self_refresh_recovery, refresh_to_refresh, active_to_active;
    unsigned idle_timeout_periods;  // in prescaler periods
    bool auto_refresh;
    unsigned refresh_burst_rows;
    unsigned prescale;          // prescaler period = prescale × 16 clocks
    unsigned refresh_periods;   // refresh interval in prescaler periods
    unsigned urgent_periods;    // urgent-refresh threshold in prescaler periods
    unsigned prescaler_clocks() const { return prescale * 16; }
    unsigned refresh_clocks() const { return refresh_periods * prescaler_clocks(); }
    unsigned urgent_clocks() const { return urgent_periods * prescaler_clocks(); }
  };

  explicit SemcModel(Machine& machine);
  ~SemcModel() override;
  const char* name() const override { return "SEMC"; }

  const std::vector<IpCommand>& ip_commands() const { return commands_; }
  // The IP command that comes after `after` more commands fails with IPCMDERR.
  void fail_next_ip_command(unsigned after = 0) { fail_countdown_ = static_cast<int>(after); }
  SdramTimings sdram_timings() const;

  bool sdram_usable() const { return usable_; }
  // Why the SDRAM cannot be used now; empty when it can.
  std::string sdram_unusable_reason() const;
  void on_sdram_change(std::function<void(bool usable)> listener) { listener_ = std::move(listener); }

 protected:
  std::uint32_t value_of(int index) const override;
  void written(int index, std::uint32_t before, std::uint32_t value) override;

 private:
  void issue(std::uint32_t ipcmd);
  void complete(const IpCommand& command);
  int chip_select_of(std::uint32_t address) const;
  void software_reset();
  void update_line();
  void update_sdram();

  std::vector<IpCommand> commands_;
  Scheduler::EventId running_ = 0;
  int fail_countdown_ = -1;
  // The device's initialisation, as the commands reached it.
  bool precharged_ = false;
  int refreshes_ = 0;
  bool initialised_ = false;
  std::uint32_t mode_ = 0;
  bool usable_ = false;
  std::function<void(bool)> listener_;
};

}  // namespace sim
