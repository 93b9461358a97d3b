// A peripheral's clock as the core sees it: when N of its clocks from a core cycle have passed,
// in core cycles, and how many of them pass in a number of core cycles.
//
// The rate is a whole number of hertz divided by a whole divider (a prescaler), and every
// conversion is exact, in integers: 128 bits hold the products of the largest counts. A moment
// that falls between two core cycles is seen at the next one, or, where a model says so, at the
// nearest one. A moment past the last cycle the 64-bit clock counts is kNever.
#pragma once

#include <cstdint>

#include "cpu/scheduler.h"

namespace sim {

class ModuleClock {
 public:
  enum class Rounding : std::uint8_t { Up, Nearest };  // Nearest: a half goes up

  ModuleClock() = default;
  // A clock of `hz` / `divider` hertz, `hz` up to 2^63; 0 is a clock that is off.
  ModuleClock(std::uint64_t hz, std::uint32_t divider = 1);

  std::uint64_t hz() const { return hz_; }
  std::uint32_t divider() const { return divider_; }
  bool off() const { return hz_ == 0; }
  // Whether two clocks run at one rate, however their rates are divided.
  bool operator==(const ModuleClock& other) const;

  // For a clock that runs: the core cycle at which `clocks` of its clocks after core cycle
  // `from` have passed.
  Cycles after(Cycles from, std::uint64_t clocks, Rounding rounding = Rounding::Up) const;
  // For a clock that runs: how many of its clocks pass in `cycles` core cycles (whole ones).
  std::uint64_t clocks_in(Cycles cycles) const;

 private:
  std::uint64_t hz_ = 0;
  std::uint32_t divider_ = 1;
  Cycles cycles_per_clock_ = 0;  // when a clock lasts a whole number of core cycles, else 0
};

}  // namespace sim
