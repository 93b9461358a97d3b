// The simulated machine as the firmware sees it: virtual time, the core's exception logic, the
// peripheral bus with its access log, and the way a run ends (a fault report or a stop).
//
// One machine exists at a time; the firmware's host build reaches it through the seam of
// hw_seam.h, implemented on Machine::current().
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cpu/bus.h"
#include "cpu/costs.h"
#include "cpu/cpu.h"
#include "cpu/scheduler.h"
#include "hw/hw_seam.h"

namespace sim {

inline constexpr int kExitReached = 0;
inline constexpr int kExitFault = 2;

// The semihosting operations that pass the debugger text: a character, and a zero-terminated
// text, each by its address.
inline constexpr std::uint32_t kSemihostingWriteC = 0x03, kSemihostingWrite0 = 0x04;

class Machine {
 public:
  using FaultHandler = std::function<void(const std::string& report)>;

  Machine();
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  static Machine& current() {
    if (current_ == nullptr) no_machine();
    return *current_;
  }

  Scheduler& scheduler() { return scheduler_; }
  Cpu& cpu() { return cpu_; }
  Bus& bus() { return bus_; }
  AccessLog& log() { return log_; }
  // The core's time: the scheduler's and the busy-wait passes not charged to it yet.
  Cycles now() const { return scheduler_.now() + cpu_.uncharged(); }

  // Register accesses and barriers of the firmware; each one is an interaction point.
  std::uint32_t read(std::uint32_t address, unsigned width);
  void write(std::uint32_t address, unsigned width, std::uint32_t value);
  void barrier(Op kind);

  // The debugger's side of a semihosting request: text goes to standard error, an exit request
  // ends the run as a fault (the firmware only asks to exit after a failed assertion).
  std::uint32_t semihosting(std::uint32_t operation, std::uintptr_t parameter);

  // Reports a fault of the firmware (or a broken rule of the hardware) with the virtual time
  // and the context, then ends the run with kExitFault. A test may install a handler that
  // records the report instead; the access then completes as a no-op.
  void fault(const std::string& message);
  void set_fault_handler(FaultHandler handler) { fault_handler_ = std::move(handler); }
  std::string describe_now() const;
  // Where in the firmware's code a fault happens ("PC 0x60002304"), when the core can tell.
  void set_code_position(std::function<std::string()> position) { code_position_ = std::move(position); }

  // Milestones of the firmware and the loader's final branch, handled by whoever runs the
  // machine (the simulator program, or a test).
  using MilestoneHandler = std::function<void(hw::Milestone milestone)>;
  using EntryHandler = std::function<void(std::uint32_t stack_pointer, std::uint32_t entry)>;
  void set_milestone_handler(MilestoneHandler handler) { milestone_handler_ = std::move(handler); }
  void set_entry_handler(EntryHandler handler) { entry_handler_ = std::move(handler); }
  void reached(hw::Milestone milestone) {
    if (milestone_handler_) milestone_handler_(milestone);
  }
  [[noreturn]] void enter_image(std::uint32_t stack_pointer, std::uint32_t entry);

  // The running kernel's per-task run-time totals, once it has offered them.
  void set_task_statistics(hw::TaskStatistics statistics) { task_statistics_ = statistics; }
  hw::TaskStatistics task_statistics() const { return task_statistics_; }

  // Work to do whenever the run ends (flushing traces, printing the summary).
  void on_stop(std::function<void()> action) { stop_actions_.push_back(std::move(action)); }
  [[noreturn]] void stop(int exit_code);

 private:
  [[gnu::cold]] void refuse(Op op, std::uint32_t address, unsigned width, std::uint32_t value, bool unowned);
  [[noreturn]] static void no_machine();

  static inline Machine* current_ = nullptr;
  Scheduler scheduler_;
  Cpu cpu_;
  Bus bus_;
  AccessLog log_;
  FaultHandler fault_handler_;
  std::function<std::string()> code_position_;
  MilestoneHandler milestone_handler_;
  EntryHandler entry_handler_;
  hw::TaskStatistics task_statistics_ = nullptr;
  std::vector<std::function<void()>> stop_actions_;
};

}  // namespace sim
