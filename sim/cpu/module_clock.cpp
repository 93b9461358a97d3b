/*
 * Converts between a peripheral's clocks and core cycles. When one clock lasts a whole number of
 * core cycles, it multiplies or divides by that count. Otherwise it works on 128-bit products, so
 * nothing overflows before the final division. A result past 64 bits becomes the largest count,
 * kNever.
 */
#include "cpu/module_clock.h"

#include <limits>

namespace sim {

namespace {

using Wide = unsigned __int128;

std::uint64_t at_most_64_bits(Wide value) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  return value >= kMax ? kMax : static_cast<std::uint64_t>(value);
}

}  // namespace

// At 24 MHz, 600e6 % 24e6 is 0, so each clock is 25 cycles. At 7 MHz the remainder is not 0,
// cycles_per_clock_ stays 0, and the 128-bit path is used.
ModuleClock::ModuleClock(std::uint64_t hz, std::uint32_t divider)
    : hz_(hz),
      divider_(divider),
      cycles_per_clock_(hz != 0 && kCoreClockHz * divider % hz == 0 ? kCoreClockHz * divider / hz : 0) {}

bool ModuleClock::operator==(const ModuleClock& other) const {
  // Compares hz/divider by cross-multiplying: 48 MHz / 2 equals 24 MHz / 1, since 48e6 * 1 == 24e6
  // * 2.
  return Wide{hz_} * other.divider_ == Wide{other.hz_} * divider_;
}

Cycles ModuleClock::after(Cycles from, std::uint64_t clocks, Rounding rounding) const {
  if (cycles_per_clock_ != 0) {
    Cycles cycles, at;
    if (__builtin_mul_overflow(clocks, cycles_per_clock_, &cycles) || __builtin_add_overflow(from, cycles, &at)) {
      return kNever;
    }
    return at;
  }
  // In core cycles times hz: the moment exactly, then rounded in the division.
  const Wide scaled = Wide{clocks} * kCoreClockHz * divider_;
  // For example, clocks 2 at 7 MHz gives 1200/7 = 171.43: Up yields 172, while Nearest computes
  // (2*scaled + hz) / (2*hz) and yields 171.
  const Wide cycles = rounding == Rounding::Up ? (scaled + hz_ - 1) / hz_ : (2 * scaled + hz_) / (2 * Wide{hz_});
  return at_most_64_bits(from + cycles);
}

std::uint64_t ModuleClock::clocks_in(Cycles cycles) const {
  if (cycles_per_clock_ != 0) return cycles / cycles_per_clock_;
  // The division truncates, so a partly passed clock is not counted.
  return at_most_64_bits(Wide{cycles} * hz_ / (Wide{kCoreClockHz} * divider_));
}

}  // namespace sim
