// The boot ROM model: it starts the program whose vector table the boot header names, and
// refuses a header whose entry would make it read outside the flash.
#include <gtest/gtest.h>

#include <cstring>

#include "cpu/memory_map.h"
#include "hw/hw_seam.h"
#include "main/boot_rom.h"
#include "models/board.h"

namespace {

constexpr std::uint32_t kProgramTable = 0x60002000u;
bool started = false;

void reset_handler() { started = true; }
const hw::Vector kVectors[] = {nullptr, reset_handler};
const hw::HostProgram kProgram{kProgramTable, kVectors, 2, "loader"};

void put_word(std::uint32_t address, std::uint32_t value) {
  std::memcpy(reinterpret_cast<void*>(std::uintptr_t{address}), &value, sizeof value);
}

// Each case writes a boot header and a vector table into the flash, calls boot_from_flash, and
// checks two things: whether reset_handler ran, and what text the fault handler received.
TEST(BootRom, EntryAndResetVectorMustLieInTheFlash) {
  sim::MemoryMap memory;
  std::string error;
  // Stop here if mapping fails, because put_word and the memset use simulated flash addresses
  // directly as host pointers.
  ASSERT_TRUE(memory.map(error)) << error;
  memory.install_fault_trap();

  struct Case {
    std::uint32_t entry;
    std::uint32_t reset_vector;  // written at entry + 4 where that is in the flash
    const char* report;          // empty: the program starts
  };
  // The cases bracket the flash's edges. 0x60FFFFF8 passes the flash check and fails only because
  // no program is linked there, while 0x60FFFFFC, one word later, is refused. 0xFFFFFFFC covers an
  // entry whose entry + 4 would wrap round to 0.
  const Case cases[] = {
      {kProgramTable, kProgramTable + 0x101, ""},
      {0x60FFFFF8u, kProgramTable + 0x101, "entry 0x60FFFFF8, but no program of this build is linked there"},
      {0x60FFFFFCu, 0, "bad boot header: the image vector table at 0x60001000 names entry 0x60FFFFFC, whose "
                       "stack pointer and reset vector do not lie in the flash"},
      {0x61000000u, 0, "names entry 0x61000000, whose stack pointer and reset vector do not lie in the flash"},
      {0xFFFFFFFCu, 0, "names entry 0xFFFFFFFC, whose stack pointer and reset vector do not lie in the flash"},
      {0x5FFFFFFCu, 0, "names entry 0x5FFFFFFC, whose stack pointer and reset vector do not lie in the flash"},
      {kProgramTable, 0x80000001u, "bad boot header: the image vector table at 0x60001000 names entry 0x60002000, "
                                   "whose reset vector 0x80000001 is not in the flash"},
      {kProgramTable, 0x61000001u, "whose reset vector 0x61000001 is not in the flash"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // Each case gets a fresh Board, so nothing from the previous case is carried into the next
    // one.
    sim::Board board;
    std::string report;
    // The fault handler stores the text instead of exiting, so a refusal can be compared below.
    board.machine().set_fault_handler([&report](const std::string& text) { report = text; });
    // Filling the whole flash with 0xFF wipes every table word the previous case wrote.
    std::memset(reinterpret_cast<void*>(std::uintptr_t{sim::kFlash.base}), 0xFF, sim::kFlash.size);
    put_word(0x60000000u, 0x42464346u);  // "FCFB"
    put_word(0x60001000u, 0x412000D1u);
    put_word(0x60001004u, c.entry);
    put_word(0x60001014u, 0x60001000u);
    // Both words at entry and entry + 4 are written only when they fit below the flash's end. For
    // 0x61000000, 0xFFFFFFFC and 0x5FFFFFFC nothing is written, so the boot reads only 0xFF.
    if (c.entry >= sim::kFlash.base && c.entry <= sim::kFlash.base + sim::kFlash.size - 8) {
      put_word(c.entry, 0x20020000u);
      put_word(c.entry + 4, c.reset_vector);
    }
    started = false;

    sim::boot_from_flash(board.machine(), {&kProgram});

    // reset_handler must have run exactly when the case expects no report.
    EXPECT_EQ(started, *c.report == '\0');
    if (*c.report == '\0') {
      EXPECT_EQ(report, "");
    } else {
      // find matches a substring, so later cases give only the distinctive tail of the report.
      EXPECT_NE(report.find(c.report), std::string::npos) << report;
    }
  }
}

}  // namespace
