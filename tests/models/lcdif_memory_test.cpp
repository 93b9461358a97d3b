// The LCDIF fetches its frames from the chip's memory map: from the SDRAM only while the SEMC
// serves it. Built without AddressSanitizer, whose shadow memory covers 0x80000000.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "cpu/memory_map.h"
#include "support/board_fixture.h"

namespace {

constexpr std::uint32_t kLcdif = 0x402B8000u;
constexpr std::uint32_t kFrameBuffer = 0x8104E200u;

// The panel's set-up: out of reset, 24-bit words of three bytes on 16 data lines, its timing,
// frames from kFrameBuffer.
void start_scan(sim::Board& board) {
  board_fixture::write32(board, 0x401B8004u, 1u << 24);  // panel out of reset
  board_fixture::write32(board, 0x401B8000u, 1u << 24);
  board_fixture::write32(board, kLcdif + 0x08, 0xC0000000u);
  board_fixture::write32(board, kLcdif + 0x10, 7u << 16);
  board_fixture::write32(board, kLcdif + 0x30, 480u << 16 | 800u);
  board_fixture::write32(board, kLcdif + 0x70, 0x13300017u);
  board_fixture::write32(board, kLcdif + 0x80, 548);
  board_fixture::write32(board, kLcdif + 0x90, 46u << 18 | 1102u);
  board_fixture::write32(board, kLcdif + 0xA0, 92u << 16 | 46u);
  board_fixture::write32(board, kLcdif + 0xB0, 1u << 18 | 800u);
  board_fixture::write32(board, kLcdif + 0x40, kFrameBuffer);
  board_fixture::write32(board, kLcdif + 0x50, kFrameBuffer);
  board_fixture::write32(board, kLcdif + 0x00, 1u << 17 | 1u << 5 | 3u << 8 | 1u);
}

void serve_sdram(sim::Board& board) {
  board_fixture::configure_sdram_controller(board);
  board_fixture::ip_command(board, board_fixture::kPrechargeAll, 0x80000000u);
  board_fixture::ip_command(board, board_fixture::kAutoRefresh, 0x80000000u);
  board_fixture::ip_command(board, board_fixture::kAutoRefresh, 0x80000000u);
  board_fixture::ip_command(board, board_fixture::kModeSet, 0x80000000u, 0x33);
  board_fixture::enable_auto_refresh(board);
}

// Runs to the end of the next frame's scan: its CUR_FRAME_DONE flag, looked at every 100 us.
void next_frame(sim::Board& board) {
  board_fixture::write32(board, kLcdif + 0x18, 1u << 9);
  for (int step = 0; step < 200 && (board_fixture::read32(board, kLcdif + 0x10) & 1u << 9) == 0; ++step) {
    board.machine().scheduler().advance(sim::cycles_from_us(100));
  }
}

std::uint32_t* frame() { return reinterpret_cast<std::uint32_t*>(std::uintptr_t{kFrameBuffer}); }

TEST(LcdifMemory, FramesComeFromTheSdramOnceTheSemcServesIt) {
  sim::Board board;
  sim::MemoryMap memory;
  std::string error;
  ASSERT_TRUE(memory.map(error)) << error;
  board.connect_memory(memory);
  const sim::LcdPanel& panel = board.lcdif().panel();
  start_scan(board);

  next_frame(board);
  EXPECT_EQ(board_fixture::read32(board, kLcdif + 0x190), kFrameBuffer);  // BM_ERROR_STAT
  EXPECT_FALSE(panel.lit());

  serve_sdram(board);
  std::fill(frame(), frame() + sim::LcdPanel::kPixels, 0xFF204060u);

  next_frame(board);
  ASSERT_TRUE(panel.lit());
  EXPECT_EQ(std::count(panel.pixels().begin(), panel.pixels().end(), 0x00204060u),
            static_cast<std::ptrdiff_t>(sim::LcdPanel::kPixels));
}

// The panel compares a frame read again from the same memory and, once it has stayed the same
// for some scans, has the memory map watch it (with the fault trap); the frame's first and last
// pixels share their pages with the memory around it. Each write here comes while the frame is
// watched, and a second one while it is compared.
TEST(LcdifMemory, EachScanShowsTheFrameAsTheMemoryHoldsIt) {
  struct Write {
    const char* name;
    std::ptrdiff_t word;  // from the frame's first word
    std::uint32_t value;
  };
  constexpr auto kLast = static_cast<std::ptrdiff_t>(sim::LcdPanel::kPixels) - 1;
  const Write writes[] = {
      {"nothing new", 0, 0xFF204060u},
      {"the first pixel", 0, 0x00FFFFFFu},
      {"a pixel in the middle", kLast / 2, 0x00123456u},
      {"the last pixel", kLast, 0x00ABCDEFu},
      {"the first pixel again, the value it had", 0, 0x00FFFFFFu},
      {"the word before the frame", -1, 0x00777777u},
      {"the word after the frame", kLast + 1, 0x00888888u},
      {"the middle pixel back", kLast / 2, 0xFF204060u},
  };
  sim::Board board;
  sim::MemoryMap memory;
  ASSERT_NO_FATAL_FAILURE(board_fixture::map_memory(board, memory));
  start_scan(board);
  serve_sdram(board);
  std::fill(frame(), frame() + sim::LcdPanel::kPixels, 0xFF204060u);
  next_frame(board);

  std::vector<std::uint32_t> expected(sim::LcdPanel::kPixels, sim::LcdPanel::shown(0xFF204060u));
  for (const Write& w : writes) {
    SCOPED_TRACE(w.name);
    frame()[w.word] = w.value;
    if (w.word >= 0 && w.word <= kLast) expected[static_cast<std::size_t>(w.word)] = sim::LcdPanel::shown(w.value);
    next_frame(board);
    EXPECT_TRUE(board.lcdif().panel().pixels() == expected) << "the scan after the write";
    // The same word changed and changed back while the frame is only compared.
    frame()[w.word] = ~w.value;
    next_frame(board);
    if (w.word >= 0 && w.word <= kLast) {
      EXPECT_EQ(board.lcdif().panel().pixels()[static_cast<std::size_t>(w.word)], sim::LcdPanel::shown(~w.value));
    }
    frame()[w.word] = w.value;
    next_frame(board);
    EXPECT_TRUE(board.lcdif().panel().pixels() == expected) << "the scan after the change back";
    for (int scan = 0; scan <= sim::LcdPanel::kScansBeforeWatch; ++scan) next_frame(board);
    EXPECT_TRUE(board.lcdif().panel().pixels() == expected) << "the scans after, the frame watched";
  }
}

}  // namespace
