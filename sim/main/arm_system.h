// The board as ARM mode powers it on: the same machine, models and memories as host mode, with
// the target build's flash image itself in the flash and an emulated Cortex-M7 that runs it, from
// the boot ROM's start of the loader to the application's screens.
//
// The image's two programs are known from their ELF files beside it (boot.elf, app.elf): the
// hand-over (arrival in the application's reset handler), its main and the scheduler's start
// (SVCall's handler) are found by their symbols, the idle task's wait counts as a WFI, and the
// kernel's task records give the bus trace its task names and the summary its run-time shares.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "arm/arm_core.h"
#include "arm/elf_image.h"
#include "cpu/memory_map.h"
#include "models/board.h"

namespace sim {

class ArmSystem {
 public:
  // Maps the memories and starts the core; a host range that cannot be mapped ends the process
  // with a message naming it.
  ArmSystem();
  ~ArmSystem();
  ArmSystem(const ArmSystem&) = delete;
  ArmSystem& operator=(const ArmSystem&) = delete;

  // Puts `flash_image` into the flash and reads the ELF files beside it; false with `error` set.
  bool load(const std::string& flash_image, std::string& error);

  Board& board() { return board_; }
  Machine& machine() { return board_.machine(); }
  ArmCore& core() { return core_; }

  // Called when the loader's branch arrives in the application, before its first instruction.
  void on_handoff(std::function<void()> action) { handoff_actions_.push_back(std::move(action)); }
  // Called when the application reaches its main and when it starts the scheduler.
  void on_application_milestone(std::function<void(hw::Milestone)> action) {
    milestone_actions_.push_back(std::move(action));
  }

  // The boot ROM reads the boot header and starts the loader; the run ends through
  // Machine::stop. A flash that holds less than the loader's ELF file puts there is reported.
  [[noreturn]] void power_on();

 private:
  struct Symbols {
    ElfImage::Symbol reset;
    std::uint32_t main;
    std::uint32_t scheduler_start;
    std::uint32_t idle_wait;
    std::uint32_t current_task;
    std::uint32_t first_task;
  };

  void hand_over();
  void reach(hw::Milestone milestone);
  void name_running_task();
  static void report_tasks(hw::TaskVisitor visit, void* context);

  MemoryMap memory_;
  Board board_;
  ArmCore core_;
  std::string image_;
  std::uint32_t image_bytes_ = 0;
  std::uint32_t loader_bytes_ = 0;
  Symbols symbols_{};
  bool handed_over_ = false;
  bool scheduler_started_ = false;
  std::uint32_t named_task_ = 0;
  std::vector<std::function<void()>> handoff_actions_;
  std::vector<std::function<void(hw::Milestone)>> milestone_actions_;
};

}  // namespace sim
