// The whole simulated board: the machine and every model of the chip, wired to the bus.
#pragma once

#include "core_peripherals.h"
#include "machine.h"

namespace sim {

class Board {
 public:
  Board();
  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;

  Machine& machine() { return machine_; }
  CorePeripherals& core() { return core_; }

 private:
  Machine machine_;
  CorePeripherals core_;
};

}  // namespace sim
