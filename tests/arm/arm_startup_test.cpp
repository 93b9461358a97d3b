// The application's target start-up as the flash image runs it in ARM mode, from the loader's
// hand-over to the application's main: entered where the loader enters it or at its reset
// handler's first instruction, with the data cache as the loader leaves it (off) or found on.
// Each case runs the board in a child process, since a powered board never returns.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "arm/elf_image.h"
#include "cpu/text.h"
#include "main/arm_system.h"

namespace sim {
namespace {

constexpr std::uint32_t kApplicationBase = 0x80000000u;
constexpr std::uint32_t kCcr = 0xE000ED14u, kCcrDataCache = 1u << 16;
constexpr std::uint32_t kCoreClock = 600'000'000u;

struct Entry {
  const char* what;
  std::uint32_t offset;   // into ResetISR
  bool data_cache_on;
};

// What SystemInit does with the data cache: invalidate every line by set and way, from the last
// set and way down, then switch it on; or nothing, where it is on already. (Switching on
// records CCR, which the comparison leaves aside.)
std::vector<ScbModel::CacheEvent> ExpectedCacheWork(bool data_cache_on) {
  std::vector<ScbModel::CacheEvent> events;
  if (data_cache_on) return events;
  const std::uint32_t sets = ((ScbModel::kDCacheCcsidr >> 13) & 0x7FFFu) + 1;
  const std::uint32_t ways = ((ScbModel::kDCacheCcsidr >> 3) & 0x3FFu) + 1;
  for (std::uint32_t set = sets; set-- > 0;) {
    for (std::uint32_t way = ways; way-- > 0;) {
      events.push_back({0, ScbModel::CacheOp::Dcisw, (set << 5) | (way << 30)});
    }
  }
  events.push_back({0, ScbModel::CacheOp::DCacheOn, 0});
  return events;
}

std::uint32_t Word(ArmSystem& system, std::uint32_t address) {
  std::uint32_t value = 0;
  system.core().read(address, &value, sizeof value);
  return value;
}

// Runs the board to the application's main and checks the start-up's end state there; exits 0
// when every check held, and prints the others.
[[noreturn]] void BootTo(const Entry& entry) {
  static ArmSystem system;
  std::string error;
  ElfImage application;
  if (!system.load(std::string(TARGET_BUILD_DIR) + "/flash.bin", error) ||
      !application.load(std::string(TARGET_BUILD_DIR) + "/app.elf", error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    std::_Exit(2);
  }
  static std::vector<std::string> failures;
  const auto expect = [](bool held, const std::string& what) {
    if (!held) failures.push_back(what);
  };
  static ScbModel& scb = system.board().core().scb;
  const std::uint32_t reset = application.symbol("ResetISR")->address;
  const std::uint32_t core_clock = application.symbol("SystemCoreClock")->address;
  const std::uint32_t first_task = application.symbol("_ZN12_GLOBAL__N_114s_firstCreatedE")->address;

  system.on_handoff([entry, reset, expect] {
    expect(system.core().reg(CoreRegister::Pc) == reset + 4, "the loader enters at ResetISR + 4");
    expect(!scb.dcache_enabled(), "the loader hands over with the data cache off");
    if (entry.data_cache_on) {
      system.machine().write(kCcr, 32, system.machine().read(kCcr, 32) | kCcrDataCache);
    }
    system.core().set_reg(CoreRegister::Pc, (reset + entry.offset) | 1u);
    scb.clear_cache_events();
  });
  system.on_application_milestone([entry, core_clock, first_task, expect](hw::Milestone milestone) {
    if (milestone != hw::Milestone::Main) return;
    Machine& m = system.machine();
    expect(m.cpu().vtor() == kApplicationBase, "VTOR is the application's table: " + hex32(m.cpu().vtor()));
    expect(scb.icache_enabled() && scb.dcache_enabled(), "both caches are on");
    const auto& events = scb.cache_events();
    const auto expected = ExpectedCacheWork(entry.data_cache_on);
    bool same = events.size() == expected.size();
    for (std::size_t i = 0; same && i < events.size(); ++i) {
      same = events[i].op == expected[i].op &&
             (events[i].op != ScbModel::CacheOp::Dcisw || events[i].operand == expected[i].operand);
    }
    expect(same, std::to_string(events.size()) + " cache operations, not the " + std::to_string(expected.size()) +
                     " of " + (entry.data_cache_on ? "none at all" : "an invalidate of every line, then on"));
    expect(!system.board().wdog1().counting() && !system.board().wdog2().counting() &&
               !system.board().rtwdog().enabled(),
           "the watchdogs are off");
    expect(!system.board().core().systick.running(), "SysTick is stopped");
    expect((system.core().reg(CoreRegister::Primask) & 1u) == 0, "interrupts are unmasked");
    expect(Word(system, core_clock) == kCoreClock, "initialised data holds its values");
    expect(Word(system, first_task) == 0, "zero-initialised data is zero");
    for (const std::string& f : failures) std::fprintf(stderr, "%s\n", f.c_str());
    std::_Exit(failures.empty() ? 0 : 1);
  });
  system.power_on();
}

TEST(ArmStartup, ReachesMainInTheSameStateWhereverEnteredAndKeepsACacheFoundOn) {
  const Entry entries[] = {
      {"the loader's hand-over", 4, false},
      {"the reset handler's first instruction", 0, false},
      {"the data cache found on", 4, true},
      {"the first instruction, the data cache found on", 0, true},
  };
  for (const Entry& entry : entries) {
    SCOPED_TRACE(entry.what);
    EXPECT_EXIT(BootTo(entry), ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
}  // namespace sim
