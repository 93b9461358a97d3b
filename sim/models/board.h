// The whole simulated board: the machine and every model of the chip, wired to the bus.
#pragma once

#include <array>

#include "cpu/machine.h"
#include "models/ccm.h"
#include "models/ccm_analog.h"
#include "models/core_peripherals.h"
#include "models/dcdc.h"
#include "models/flexio.h"
#include "models/gpio.h"
#include "models/iomuxc.h"
#include "models/iomuxc_gpr.h"
#include "models/lcdif.h"
#include "models/semc.h"
#include "models/tmr.h"
#include "models/touch_panel.h"
#include "models/watchdogs.h"

namespace sim {

class MemoryMap;

class Board {
 public:
  Board();
  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;

  Machine& machine() { return machine_; }
  CorePeripherals& core() { return core_; }
  CcmModel& ccm() { return ccm_; }
  CcmAnalogModel& ccm_analog() { return ccm_analog_; }
  DcdcModel& dcdc() { return dcdc_; }
  IomuxcModel& iomuxc() { return iomuxc_; }
  IomuxcGprModel& iomuxc_gpr() { return iomuxc_gpr_; }
  // `port` 1..5.
  GpioModel& gpio(int port) { return gpio_.at(static_cast<std::size_t>(port - 1)); }
  SemcModel& semc() { return semc_; }
  LcdifModel& lcdif() { return lcdif_; }
  FlexioModel& flexio1() { return flexio1_; }
  FlexioModel& flexio2() { return flexio2_; }
  // The touch controller on FlexIO2's I2C bus (SDA pin 29, SCL pin 28).
  TouchPanelModel& touch_panel() { return touch_panel_; }
  TmrModel& tmr4() { return tmr4_; }
  WdogModel& wdog1() { return wdog1_; }
  WdogModel& wdog2() { return wdog2_; }
  RtwdogModel& rtwdog() { return rtwdog_; }

  // Keeps the SDRAM region of `memory` inaccessible, with the reason in the fault report, until
  // the SEMC has set the SDRAM up, and again whenever it stops serving it; the LCDIF fetches its
  // frames from the mapped memories. `memory` must outlive the run.
  void connect_memory(MemoryMap& memory);

  // From now on a watchdog that expires ends the run, as it would reset the chip.
  void arm_watchdogs();

 private:
  Machine machine_;
  CorePeripherals core_;
  CcmAnalogModel ccm_analog_;
  CcmModel ccm_;
  DcdcModel dcdc_;
  IomuxcModel iomuxc_;
  IomuxcGprModel iomuxc_gpr_;
  std::array<GpioModel, 5> gpio_;
  SemcModel semc_;
  LcdifModel lcdif_;
  FlexioModel flexio1_;
  FlexioModel flexio2_;
  TouchPanelModel touch_panel_;
  TmrModel tmr4_;
  WdogModel wdog1_;
  WdogModel wdog2_;
  RtwdogModel rtwdog_;
};

}  // namespace sim
