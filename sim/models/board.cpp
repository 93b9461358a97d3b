/*
 * Builds every model of the board, maps each one's register range onto the machine's bus, and
 * wires the signals between them: a GPIO1 pin drives the panel's reset line and the touch
 * controller listens on FlexIO2's I2C pins. connect_memory then ties SDRAM access and the LCDIF's
 * frame fetches to the SEMC's state, and arm_watchdogs lets the watchdogs end the run.
 */
#include "models/board.h"

#include "cpu/memory_map.h"

namespace sim {

namespace {
constexpr unsigned kPanelResetPin = 24;  // GPIO1
constexpr unsigned kTouchSdaPin = 29, kTouchSclPin = 28;  // FLEXIO2
}

// Members are built in their order in board.h, so ccm_analog_ exists before ccm_ takes it, and
// ccm_ exists before the LCDIF, FlexIO and timer models take it; touch_panel_ is default-built.
Board::Board()
    : core_(machine_),
      ccm_analog_(machine_),
      ccm_(machine_, ccm_analog_),
      dcdc_(machine_),
      iomuxc_(machine_),
      iomuxc_gpr_(machine_),
      gpio_{GpioModel(machine_, 1), GpioModel(machine_, 2), GpioModel(machine_, 3), GpioModel(machine_, 4),
            GpioModel(machine_, 5)},
      semc_(machine_),
      lcdif_(machine_, ccm_),
      flexio1_(machine_, ccm_, 1),
      flexio2_(machine_, ccm_, 2),
      tmr4_(machine_, ccm_),
      wdog1_(machine_, "WDOG1"),
      wdog2_(machine_, "WDOG2"),
      rtwdog_(machine_) {
  Bus& bus = machine_.bus();
  bus.attach(CcmAnalogModel::kBase, CcmAnalogModel::kSize, ccm_analog_);
  bus.attach(CcmModel::kBase, CcmModel::kSize, ccm_);
  bus.attach(DcdcModel::kBase, DcdcModel::kSize, dcdc_);
  bus.attach(IomuxcModel::kBase, IomuxcModel::kSize, iomuxc_);
  bus.attach(IomuxcGprModel::kBase, IomuxcGprModel::kSize, iomuxc_gpr_);
  for (int port = 1; port <= 5; ++port) bus.attach(GpioModel::base_of(port), GpioModel::kSize, gpio(port));
  bus.attach(SemcModel::kBase, SemcModel::kSize, semc_);
  bus.attach(LcdifModel::kBase, LcdifModel::kSize, lcdif_);
  bus.attach(flexio1_.base(), FlexioModel::kSize, flexio1_);
  bus.attach(flexio2_.base(), FlexioModel::kSize, flexio2_);
  bus.attach(TmrModel::kTmr4Base, TmrModel::kSize, tmr4_);
  bus.attach(WdogModel::kWdog1Base, WdogModel::kSize, wdog1_);
  bus.attach(WdogModel::kWdog2Base, WdogModel::kSize, wdog2_);
  bus.attach(RtwdogModel::kBase, RtwdogModel::kSize, rtwdog_);

  // The listener hears every pin change on GPIO1 and passes on only the panel reset pin's level.
  gpio(1).on_pin_change([this](unsigned pin, bool level) {
    if (pin == kPanelResetPin) lcdif_.panel().set_reset_line(level);
  });
  flexio2_.connect_i2c(kTouchSdaPin, kTouchSclPin, touch_panel_);
}

void Board::connect_memory(MemoryMap& memory) {
  const auto apply = [this, &memory](bool usable) {
    if (usable) {
      memory.set_access(kSdram, MemoryMap::Access::ReadWrite);
    } else {
      memory.set_access(kSdram, MemoryMap::Access::None,
                        "the SEMC does not serve the SDRAM: " + semc_.sdram_unusable_reason());
    }
  };
  apply(semc_.sdram_usable());
  semc_.on_sdram_change(apply);

  LcdPanel::MemoryWatch watch{
      [&memory](std::uint32_t address, std::uint32_t bytes) { memory.watch_writes(address, bytes); },
      [&memory](std::uint32_t address, std::uint32_t bytes) { return memory.written_since_watch(address, bytes); }};
  lcdif_.connect_memory(
      [this](std::uint32_t address, std::uint32_t bytes) -> const void* {
        for (const MemoryRegion& region : {kDtcm, kOcram, kFlash, kSdram}) {
          // The test cannot overflow: bytes > size is checked first, so size - bytes cannot wrap.
          // For example, a 0x80000-byte region, offset 0x7FFF0 and 32 bytes gives 0x7FFF0 >
          // 0x7FFE0, so that region is refused.
          if (address < region.base || bytes > region.size || address - region.base > region.size - bytes) continue;
          if (region.base == kSdram.base && !semc_.sdram_usable()) return nullptr;
          // The pointer handed back is the guest address itself.
          return reinterpret_cast<const void*>(std::uintptr_t{address});
        }
        return nullptr;
      },
      std::move(watch));
}

void Board::arm_watchdogs() {
  wdog1_.arm();
  wdog2_.arm();
  rtwdog_.arm();
}

}  // namespace sim
