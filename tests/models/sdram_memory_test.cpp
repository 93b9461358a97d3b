// The SDRAM of the chip's memory map stays inaccessible, with the reason in the report, until
// the SEMC has set it up. Built without AddressSanitizer, whose shadow memory covers 0x80000000.
#include <string>

#include "cpu/memory_map.h"
#include "support/board_fixture.h"

namespace {

using board_fixture::ip_command;

volatile std::uint32_t* word_at(std::uint32_t address) {
  return reinterpret_cast<volatile std::uint32_t*>(std::uintptr_t{address});
}

TEST(SdramMemory, AccessibleOnlyWhileTheSemcServesIt) {
  sim::Board board;
  sim::MemoryMap memory;
  ASSERT_NO_FATAL_FAILURE(board_fixture::map_memory(board, memory));

  EXPECT_EXIT(*word_at(0x80000000u) = 1u, ::testing::ExitedWithCode(sim::kExitFault),
              "memory access to 0x80000000: SDRAM is not accessible \\(the SEMC does not serve the SDRAM: the "
              "SDRAM has not seen its initialisation");

  board_fixture::configure_sdram_controller(board);
  ip_command(board, board_fixture::kPrechargeAll, 0x80000000u);
  ip_command(board, board_fixture::kAutoRefresh, 0x80000000u);
  ip_command(board, board_fixture::kAutoRefresh, 0x80000000u);
  ip_command(board, board_fixture::kModeSet, 0x80000000u, 0x33);
  board_fixture::enable_auto_refresh(board);
  *word_at(0x81FFFFFCu) = 0x12345678u;
  EXPECT_EQ(*word_at(0x81FFFFFCu), 0x12345678u);

  board_fixture::modify32(board, board_fixture::kSemc, 1u << 1, 1u << 1);  // MCR.MDIS
  EXPECT_EXIT((void)*word_at(0x80000000u), ::testing::ExitedWithCode(sim::kExitFault),
              "SDRAM is not accessible \\(the SEMC does not serve the SDRAM: the SEMC is disabled");
}

}  // namespace
