// Common ground of the register models: the machine they report to, and the reports for an
// access that the silicon would not accept.
#pragma once

#include <cstdint>
#include <string>

#include "cpu/bus.h"
#include "cpu/machine.h"
#include "cpu/text.h"

namespace sim {

class RegisterModel : public Model {
 public:
  explicit RegisterModel(Machine& machine) : machine_(machine) {}

 protected:
  Machine& machine() { return machine_; }
  Cpu& cpu() { return machine_.cpu(); }
  const Cpu& cpu() const { return machine_.cpu(); }
  Cycles now() const { return machine_.now(); }

  // An offset where this block has no register.
  std::uint32_t no_register(std::uint32_t offset, unsigned width, bool write) {
    machine_.fault(std::string(name()) + ": " + (write ? "write to" : "read of") +
                   " offset " + hex32(offset) + " (" + std::to_string(width) +
                   " bits), where the block has no register");
    return 0;
  }
  // A register that only takes accesses of one width.
  bool width_is(unsigned width, unsigned expected, std::uint32_t offset) {
    if (width == expected) return true;
    machine_.fault(std::string(name()) + ": " + std::to_string(width) + "-bit access to offset " +
                   hex32(offset) + ", a " + std::to_string(expected) + "-bit register");
    return false;
  }

 private:
  Machine& machine_;
};

}  // namespace sim
