// Quad timer TMR4 (0x401E8000): four 16-bit counter channels 0x20 apart; ENBL, one enable bit per
// channel, only in channel 0's slot. Registers take 16-bit accesses only.
//
// A channel counts while its ENBL bit is set and CTRL.CM is 1 (rising edges of the primary
// source), with the IP bus clock divided by 2^(PCS - 8) as its primary source, counting up.
// Counting into COMP1 sets SCTRL.TCF and CSCTRL.TCF1; with CTRL.LENGTH the counter is then
// reinitialised from LOAD on that same count, so a period is COMP1 - LOAD counts (1500 counts of
// 150 MHz: 6000 core clocks). Counting into COMP2 sets CSCTRL.TCF2; rolling over from 0xFFFF to 0
// sets SCTRL.TOF. The flags are cleared by writing 0 to them (writing 1 keeps them); the interrupt
// line is high while any channel has a flag set together with its enable (TCFIE, TOFIE, IEFIE,
// TCF1EN, TCF2EN). Reading a channel's CNTR copies the other channels' counters into their HOLD.
//
// The counter does not tick: each channel computes when its next compare or rollover falls and
// schedules that one event. The clock is read when a channel starts counting or its counting
// registers (CTRL, COMP1, COMP2, LOAD, CNTR, ENBL) are written, and when the CCM changes the IP
// bus clock: the counts up to then stand, and the channel counts on at the new rate.
//
// Where it differs: counting down, ONCE, count modes other than 0 and 1 and the input pins as
// count sources are not modelled and are reported when selected; CMPLD1/2 preloading, capture,
// the input filter, outputs (OFLAG), master/force links, DMA requests and debug behaviour are
// stored only; the clock gate is stored only (by the CCM).
#pragma once

#include <array>

#include "cpu/module_clock.h"
#include "device/fields/tmr.h"
#include "device/irq.h"
#include "models/ccm.h"
#include "models/register_bank.h"

namespace sim {

class TmrModel : public BankModel {
 public:
  static constexpr std::uint32_t kTmr4Base = TMR4_BASE;
  static constexpr std::uint32_t kSize = 0x4000u;
  static constexpr int kTmr4Irq = TMR4_IRQn;

  TmrModel(Machine& machine, CcmModel& ccm);
  ~TmrModel() override;
  const char* name() const override { return "TMR4"; }

  std::uint16_t counter(int channel);

 protected:
  void reading(int index) override;
  bool writing(int index) override;
  void written(int index, std::uint32_t before, std::uint32_t value) override;

 private:
  // A channel's counting state; its registers live in the bank.
  struct Channel {
    // While counting: the counts of `clock` since `anchor` up to the last sync, and the count of
    // the next compare or rollover.
    bool counting = false;
    Cycles anchor = 0;
    ModuleClock clock;
    std::uint64_t counts = 0;
    std::uint64_t due = 0;
    Scheduler::EventId event = 0;
  };

  void restart(int channel);
  void clock_changed();
  void sync(int channel);
  void schedule(int channel);
  void on_event(int channel);
  void update_line(int channel);

  const CcmModel& ccm_;
  std::array<Channel, 4> channels_{};
  unsigned raising_ = 0;  // the channels whose flags, with their enables, raise the line
};

}  // namespace sim
