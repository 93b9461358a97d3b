// The board as the simulator program powers it on: the machine and its models, the chip's
// memories at their real addresses with the flash image in place, and the firmware's two
// programs, from the boot ROM through the loader's hand-over into the application.
#pragma once

#include <functional>
#include <vector>

#include "cpu/memory_map.h"
#include "models/board.h"

namespace sim {

class System {
 public:
  // Maps the memories and loads the flash image; a host range that cannot be mapped ends the
  // process with a message naming it.
  System();

  Board& board() { return board_; }
  Machine& machine() { return board_.machine(); }

  // Called at the loader's final branch once the simulator has checked it, before the
  // application's first instruction.
  void on_handoff(std::function<void()> action) { handoff_actions_.push_back(std::move(action)); }

  // Called at each milestone of the application (both programs reach a main; only the
  // application's, after the hand-over, counts).
  void on_application_milestone(std::function<void(hw::Milestone)> action) {
    milestone_actions_.push_back(std::move(action));
  }

  // Runs the boot ROM, and with it the firmware; the run ends through Machine::stop.
  [[noreturn]] void power_on();

 private:
  void enter_application(std::uint32_t stack_pointer, std::uint32_t entry);

  Board board_;
  MemoryMap memory_;
  std::vector<std::function<void()>> handoff_actions_;
  std::vector<std::function<void(hw::Milestone)>> milestone_actions_;
  bool handed_over_ = false;
};

}  // namespace sim
