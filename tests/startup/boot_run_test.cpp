// The whole board from power-on: the boot ROM starts the loader from the flash image, the
// loader brings the board up, copies the application image and hands over; the application's
// start-up runs to its main. Each run happens in a child process, which reports what it found
// at the moment the test looks and exits.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "image/elf_file.h"
#include "main/system.h"

namespace {

// Collects the differences from what the machine state should be; the child exits 0 when
// there are none and prints them otherwise.
class StateCheck {
 public:
  // Both values are widened to 64 bits only for printing, so a bool prints as 0x0 or 0x1 and a
  // 32-bit register as its full hex value.
  template <typename T>
  void equal(const char* what, T actual, T expected) {
    // A matching pair adds nothing, so an empty failures_ at finish means every check held.
    if (actual == expected) return;
    std::ostringstream line;
    line << what << ": " << std::hex << "0x" << static_cast<std::uint64_t>(actual) << ", expected 0x"
         << static_cast<std::uint64_t>(expected) << "\n";
    failures_ += line.str();
  }
  [[noreturn]] void finish() {
    std::fputs(failures_.c_str(), stderr);
    std::fflush(stderr);
    // The flush comes first because _Exit does not flush stdio streams; _Exit also ends the child
    // process without destructors, so the simulated run never goes on past the check, and
    // EXPECT_EXIT sees exit code 0 only when no difference was collected.
    std::_Exit(failures_.empty() ? 0 : 1);
  }

 private:
  std::string failures_;
};

std::uint32_t word(std::uint32_t address) {
  std::uint32_t value;
  // The simulated address is read directly as a host address, so this depends on the board's
  // memory sitting at those same host addresses; memcpy avoids an unaligned or type-punned load.
  std::memcpy(&value, reinterpret_cast<const void*>(std::uintptr_t{address}), sizeof value);
  return value;
}

// The block runs in a child process, and the hand-over callback ends that child through finish
// before the application's first instruction runs.
TEST(BootRun, MachineStateAtTheApplicationsFirstInstruction) {
  EXPECT_EXIT(
      {
        sim::System system;
        sim::Board& board = system.board();
        system.on_handoff([&board] {
          StateCheck check;
          const auto& scb = board.core().scb;
          check.equal("data cache enabled", scb.dcache_enabled(), false);
          check.equal("data cache clean", scb.dcache_clean(), true);
          check.equal("data cache empty", scb.dcache_empty(), true);
          check.equal("instruction cache enabled", scb.icache_enabled(), true);
          // 5 is ENABLE (bit 0) plus PRIVDEFENA (bit 2).
          check.equal("MPU CTRL", board.core().mpu.ctrl(), 5u);
          // Bit 16 of SHCSR is MEMFAULTENA, and no other fault enable may be set.
          check.equal("MemManage enabled", scb.shcsr_enables(), 1u << 16);
          check.equal("PRIMASK", board.machine().cpu().primask(), 0u);
          check.equal("VTOR", board.machine().cpu().vtor(), 0x60002000u);
          check.equal("SysTick running", board.core().systick.running(), false);
          check.equal("main stack pointer", board.machine().cpu().msp(), 0x81000000u);
          // 0x00F00000 gives CP10 and CP11, the FPU, full access.
          check.equal("FPU access", scb.cpacr(), 0x00F00000u);
          check.equal("RTWDOG enabled", board.rtwdog().enabled(), false);
          check.equal("WDOG1 counting", board.wdog1().counting(), false);
          check.equal("WDOG2 counting", board.wdog2().counting(), false);

          const auto app = image_test::read_file(TARGET_BUILD_DIR "/app.bin");
          check.equal("image copied", std::memcmp(reinterpret_cast<const void*>(std::uintptr_t{0x80000000u}),
                                                  app.data(), app.size()) == 0,
                      true);
          // Word 1 must be ResetISR with the Thumb bit: with ResetISR at 0x80000400, word 1 is
          // 0x80000401, and 0x80000401 + 4 equals 0x80000400 + 5.
          check.equal("entry", word(0x80000004u) + 4,
                      image_test::ElfFile(TARGET_BUILD_DIR "/app.elf").code_address("ResetISR") + 5);
          check.finish();
        });
        system.power_on();
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(BootRun, StateAfterTheApplicationsSystemInit) {
  EXPECT_EXIT(
      {
        sim::System system;
        sim::Board& board = system.board();
        system.on_application_milestone([&](hw::Milestone milestone) {
          // Earlier milestones pass through; at Main the checks run and finish ends the child.
          if (milestone != hw::Milestone::Main) return;
          StateCheck check;
          const auto& scb = board.core().scb;
          // By main, VTOR has moved from the flash image to the copy at 0x80000000 and the data
          // cache is on.
          check.equal("VTOR", board.machine().cpu().vtor(), 0x80000000u);
          check.equal("instruction cache enabled", scb.icache_enabled(), true);
          check.equal("data cache enabled", scb.dcache_enabled(), true);
          check.equal("PRIMASK", board.machine().cpu().primask(), 0u);
          check.equal("SysTick running", board.core().systick.running(), false);
          check.equal("RTWDOG enabled", board.rtwdog().enabled(), false);
          check.equal("RTWDOG timeout", board.rtwdog().toval(), 0xFFFFu);
          check.equal("MPU CTRL", board.core().mpu.ctrl(), 5u);
          check.finish();
        });
        system.power_on();
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(BootRun, TheSimulatorRefusesAHandOverThatBreaksTheEntryRule) {
  struct Case {
    const char* name;
    std::uint32_t stack_offset;
    std::uint32_t entry_offset;  // from the image's word 1
    const char* report;
  };
  const Case cases[] = {
      {"stack pointer below word 0", 0xFFFFFFF8u, 4, "stack pointer 0x80FFFFF8 is not the image's word 0"},
      {"entry at word 1 itself", 0, 0, "is not the image's word 1 plus 4"},
      {"entry without the Thumb bit", 0, 3, "is not the image's word 1 plus 4 in Thumb state"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case runs in its own child, which must exit with kExitFault and print its report to
    // stderr.
    EXPECT_EXIT(
        {
          sim::System system;
          system.on_handoff([&] {
            system.machine().enter_image(word(0x80000000u) + c.stack_offset, word(0x80000004u) + c.entry_offset);
          });
          system.power_on();
        },
        ::testing::ExitedWithCode(sim::kExitFault), c.report);
  }
}

}  // namespace
