// A peripheral's clocks in core cycles and back, at the 600 MHz core: clocks that last a whole
// number of core cycles and clocks that do not, edges on, just before and just after a core
// cycle, a moment half-way between two, a prescaler, and counts at the end of the 64-bit clock.
#include <gtest/gtest.h>

#include <limits>

#include "cpu/module_clock.h"

namespace {

using sim::Cycles;
using sim::kNever;
using sim::ModuleClock;
using Rounding = ModuleClock::Rounding;

// The largest count; 2^64 - 1 is a multiple of 15, so at 40 MHz kMax / 15 clocks from cycle 0 end
// exactly on kNever.
constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();

// after() gives the cycle that sees the last of a count of clocks. A fractional edge rounds up by
// default, or to the closer cycle with Rounding::Nearest, half-way going up. At 45 MHz a clock is
// 13 1/3 cycles, so 4 clocks from 1001 end at 1054 1/3: 1055 up, 1054 nearest. Results past the
// 64-bit range stop at kNever.
TEST(ModuleClock, ClocksFromACycleEndAtTheCycleThatSeesThem) {
  const struct {
    const char* name;
    // {f} runs at f hertz and {f, d} at f / d, so 132 MHz / 128 is 600 × 128 / 132 = 581.8 cycles
    // a clock, 582 either way.
    ModuleClock clock;
    Cycles from;
    std::uint64_t clocks;
    Cycles up, nearest;
  } kCases[] = {
      {"40 MHz, 15 cycles a clock: none", {40'000'000}, 100, 0, 100, 100},
      {"40 MHz: one", {40'000'000}, 100, 1, 115, 115},
      {"40 MHz: many", {40'000'000}, 7, 1'000'000, 15'000'007, 15'000'007},
      {"45 MHz, 13 1/3 cycles a clock: a third past a cycle", {45'000'000}, 0, 1, 14, 13},
      {"45 MHz: two thirds past a cycle", {45'000'000}, 0, 2, 27, 27},
      {"45 MHz: three clocks on a cycle", {45'000'000}, 0, 3, 40, 40},
      {"45 MHz: from an odd cycle", {45'000'000}, 1001, 4, 1055, 1054},
      {"240 MHz, 2 1/2 cycles a clock: half-way rounds up", {240'000'000}, 0, 1, 3, 3},
      {"240 MHz: two on a cycle", {240'000'000}, 0, 2, 5, 5},
      {"480/7 MHz, 8.75 cycles a clock", {480'000'000, 7}, 0, 1, 9, 9},
      {"480/7 MHz: a quarter past", {480'000'000, 7}, 0, 3, 27, 26},
      {"480/7 MHz: four on a cycle", {480'000'000, 7}, 0, 4, 35, 35},
      {"132 MHz / 128: a clock", {132'000'000, 128}, 0, 1, 582, 582},
      {"132 MHz / 128: eleven on a cycle", {132'000'000, 128}, 0, 11, 6400, 6400},
      {"150 MHz / 128, 512 cycles a clock", {150'000'000, 128}, 0, 3, 1536, 1536},
      {"40 MHz: the last clock before the end of time", {40'000'000}, 0, kMax / 15 - 1, kNever - 15, kNever - 15},
      {"40 MHz: a clock from there ends with time", {40'000'000}, kNever - 15, 1, kNever, kNever},
      {"40 MHz: a clock from one cycle earlier still fits", {40'000'000}, kNever - 16, 1, kNever - 1, kNever - 1},
      {"40 MHz: every count there is", {40'000'000}, 0, kMax, kNever, kNever},
      {"45 MHz: the last whole third before the end",
       {45'000'000},
       0,
       1'383'505'805'528'216'370u,
       kNever - 15,
       kNever - 15},
      {"45 MHz: one more, a third past", {45'000'000}, 0, 1'383'505'805'528'216'371u, kNever - 1, kNever - 2},
      {"45 MHz: three more, past the end", {45'000'000}, 0, 1'383'505'805'528'216'373u, kNever, kNever},
      {"45 MHz: every count there is, from the last cycle", {45'000'000}, kNever - 1, kMax, kNever, kNever},
  };
  // At 45 MHz, 1'383'505'805'528'216'371 clocks come to 2^64 - 1 less 1 2/3 cycles, so up gives
  // kNever - 1 and nearest kNever - 2. Two more clocks pass the end and clamp to kNever.
  for (const auto& c : kCases) {
    EXPECT_EQ(c.clock.after(c.from, c.clocks), c.up) << c.name;
    EXPECT_EQ(c.clock.after(c.from, c.clocks, Rounding::Nearest), c.nearest) << c.name << ", nearest";
  }
}

// clocks_in() floors to the whole clocks whose edge falls at or before the cycle: at 45 MHz, cycle
// 13 holds 0.975 clocks and gives 0, while cycle 14 gives 1.
TEST(ModuleClock, OnlyWholeClocksCountWithinCycles) {
  const struct {
    const char* name;
    ModuleClock clock;
    Cycles cycles;
    std::uint64_t clocks;
  } kCases[] = {
      {"40 MHz: none yet", {40'000'000}, 0, 0},
      {"40 MHz: the cycle before an edge", {40'000'000}, 14, 0},
      {"40 MHz: on the edge", {40'000'000}, 15, 1},
      {"40 MHz: the cycle after", {40'000'000}, 16, 1},
      {"45 MHz: the cycle before the first edge at 13 1/3", {45'000'000}, 13, 0},
      {"45 MHz: the cycle after it", {45'000'000}, 14, 1},
      {"45 MHz: the cycle before three", {45'000'000}, 39, 2},
      {"45 MHz: on three", {45'000'000}, 40, 3},
      {"480/7 MHz: the cycle before 8.75", {480'000'000, 7}, 8, 0},
      {"480/7 MHz: the cycle after it", {480'000'000, 7}, 9, 1},
      {"480/7 MHz: on the whole edge at 35", {480'000'000, 7}, 35, 4},
      {"480/7 MHz: the cycle before", {480'000'000, 7}, 34, 3},
      {"132 MHz / 128: the cycle before eleven", {132'000'000, 128}, 6399, 10},
      {"132 MHz / 128: on eleven", {132'000'000, 128}, 6400, 11},
      {"40 MHz: to the end of time", {40'000'000}, kNever, kMax / 15},
      {"45 MHz: to the end of time", {45'000'000}, kNever, 1'383'505'805'528'216'371u},
      {"1.2 GHz, two a cycle: more than 64 bits count", {1'200'000'000}, kNever, kMax},
      {"1.2 GHz: half of that", {1'200'000'000}, kNever / 2, kNever - 1},
  };
  // 1.2 GHz is two clocks a cycle, so kNever cycles would need 2^65 - 2 clocks and clamp to kMax.
  // kNever / 2 = 2^63 - 1 cycles give 2^64 - 2.
  for (const auto& c : kCases) EXPECT_EQ(c.clock.clocks_in(c.cycles), c.clocks) << c.name;
}

// Equality compares the rate, not how it is written: 480 MHz / 12 equals 40 MHz. 480/7 MHz differs
// from 68'571'429 Hz, its rate rounded to whole hertz, so the ratio is compared exactly. Clocks at
// 0 Hz are equal whatever their divisor.
TEST(ModuleClock, ClocksAreAlikeByTheirRateAlone) {
  const struct {
    const char* name;
    ModuleClock a, b;
    bool same;
  } kCases[] = {
      {"40 MHz, undivided and 480 MHz / 12", {40'000'000}, {480'000'000, 12}, true},
      {"480 MHz / 12 and / 11", {480'000'000, 12}, {480'000'000, 11}, false},
      {"480/7 MHz and its nearest whole hertz", {480'000'000, 7}, {68'571'429}, false},
      {"two clocks that are off, however divided", {0, 1}, {0, 7}, true},
      {"off and running", {0}, {1}, false},
  };
  // Both orders are checked, so the comparison has to be symmetric.
  for (const auto& c : kCases) {
    EXPECT_EQ(c.a == c.b, c.same) << c.name;
    EXPECT_EQ(c.b == c.a, c.same) << c.name << ", the other way";
  }
}

}  // namespace
