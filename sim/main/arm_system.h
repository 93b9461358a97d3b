// The board as ARM mode powers it on: the same machine, models and memories as host mode, with
// the target build's flash image itself in the flash and an emulated Cortex-M7 that runs it, from
// the boot ROM's start of the loader to the application's screens.
//
// The image's two programs are known from their ELF files beside it (boot.elf, app.elf): the
// hand-over (arrival in the application's reset handler), its main and the scheduler's start
// (SVCall's handler) are found by their symbols, the idle task's wait counts as a WFI, and the
// kernel's task records, read where the kernel's layout record (kernel/layout.h) says, give the
// bus trace its task names, the summary its run-time shares and a profile the tasks' stacks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arm/arm_core.h"
#include "arm/elf_image.h"
#include "arm/profile.h"
#include "cpu/memory_map.h"
#include "kernel/layout.h"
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

  // Profiles the run into `path` (see arm/profile.h): regions frame buffers (from the
  // application's lcdBuffer to the end of the SDRAM), graphics pool (from the top of the
  // application's lower SDRAM, __top_SDRAM, up to the frame buffers), task stacks, other SDRAM,
  // OCRAM, DTCM and flash; the functions of both programs, "boot:" and "app:" before their
  // names; and at the end the kernel heap's size and least free bytes, once the scheduler has
  // started. False with `error` set.
  bool profile(const std::string& path, std::string& error);
  // Completes the profile's file: why it is incomplete, or nothing.
  std::string close_profile();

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
    ElfImage::Symbol heap;
    std::uint32_t heap_least_free;
  };
  struct Task {
    std::uint32_t address;
    std::string name;
    std::uint32_t run_time;
    std::uint32_t next;
  };

  void hand_over();
  void reach(hw::Milestone milestone);
  void name_running_task();
  std::optional<Task> task_at(std::uint32_t address) const;
  // The kernel's tasks in the order of their creation, as far as their records can be read.
  std::vector<Task> tasks() const;
  void profile_stacks();
  static void report_tasks(hw::TaskVisitor visit, void* context);

  MemoryMap memory_;
  Board board_;
  ArmCore core_;
  std::string image_;
  std::uint32_t image_bytes_ = 0;
  std::uint32_t loader_bytes_ = 0;
  std::array<std::vector<ElfImage::Function>, 2> functions_;  // the loader's, the application's
  std::optional<ElfImage::Symbol> lower_sdram_top_, frame_buffers_;
  Symbols symbols_{};
  KernelLayout layout_{};
  std::unique_ptr<Profile> profile_;
  std::string profile_path_;
  std::vector<std::uint32_t> profiled_tasks_;  // whose stacks the profile knows
  bool handed_over_ = false;
  bool scheduler_started_ = false;
  std::uint32_t named_task_ = 0;
  std::vector<std::function<void()>> handoff_actions_;
  std::vector<std::function<void(hw::Milestone)>> milestone_actions_;
};

}  // namespace sim
