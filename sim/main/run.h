// One run of the simulator: where it stops and the summary line it ends with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "machine.h"
#include "options.h"

namespace sim {

class Run {
 public:
  Run(Machine& machine, std::optional<When> until);

  // The firmware reached a milestone; the run stops there if it is the one asked for.
  void reach(When::Kind milestone);

  [[noreturn]] void stop(int exit_code, const std::string& why);
  std::string summary(const std::string& why) const;

 private:
  Machine& machine_;
  When until_;
  std::uint64_t frames_ = 0;
};

}  // namespace sim
