// The LCDIF fetches its frames from the chip's memory map: from the SDRAM only while the SEMC
// serves it. Built without AddressSanitizer, whose shadow memory covers 0x80000000.
#include <algorithm>
#include <string>

#include "memory_map.h"
#include "model_test.h"

namespace {

constexpr std::uint32_t kLcdif = 0x402B8000u;
constexpr std::uint32_t kFrameBuffer = 0x8104E200u;

TEST(LcdifMemory, FramesComeFromTheSdramOnceTheSemcServesIt) {
  sim::Board board;
  sim::MemoryMap memory;
  std::string error;
  ASSERT_TRUE(memory.map(error)) << error;
  board.connect_memory(memory);
  const sim::LcdPanel& panel = board.lcdif().panel();

  models_test::write32(board, 0x401B8004u, 1u << 24);  // panel out of reset
  models_test::write32(board, 0x401B8000u, 1u << 24);
  // The panel's set-up: 24-bit words of three bytes on 16 data lines, its timing.
  models_test::write32(board, kLcdif + 0x08, 0xC0000000u);
  models_test::write32(board, kLcdif + 0x10, 7u << 16);
  models_test::write32(board, kLcdif + 0x30, 480u << 16 | 800u);
  models_test::write32(board, kLcdif + 0x70, 0x13300017u);
  models_test::write32(board, kLcdif + 0x80, 548);
  models_test::write32(board, kLcdif + 0x90, 46u << 18 | 1102u);
  models_test::write32(board, kLcdif + 0xA0, 92u << 16 | 46u);
  models_test::write32(board, kLcdif + 0xB0, 1u << 18 | 800u);
  models_test::write32(board, kLcdif + 0x40, kFrameBuffer);
  models_test::write32(board, kLcdif + 0x50, kFrameBuffer);
  models_test::write32(board, kLcdif + 0x00, 1u << 17 | 1u << 5 | 3u << 8 | 1u);
  const auto next_frame = [&board] {
    models_test::write32(board, kLcdif + 0x18, 1u << 9);
    models_test::poll(board, kLcdif + 0x10, 1u << 9, 1u << 9, sim::cycles_from_ms(20));
  };

  next_frame();
  EXPECT_EQ(models_test::read32(board, kLcdif + 0x190), kFrameBuffer);  // BM_ERROR_STAT
  EXPECT_FALSE(panel.lit());

  models_test::configure_sdram_controller(board);
  models_test::ip_command(board, models_test::kPrechargeAll, 0x80000000u);
  models_test::ip_command(board, models_test::kAutoRefresh, 0x80000000u);
  models_test::ip_command(board, models_test::kAutoRefresh, 0x80000000u);
  models_test::ip_command(board, models_test::kModeSet, 0x80000000u, 0x33);
  models_test::enable_auto_refresh(board);
  auto* pixels = reinterpret_cast<std::uint32_t*>(std::uintptr_t{kFrameBuffer});
  std::fill(pixels, pixels + sim::LcdPanel::kPixels, 0xFF204060u);

  next_frame();
  ASSERT_TRUE(panel.lit());
  EXPECT_EQ(std::count(panel.pixels().begin(), panel.pixels().end(), 0x00204060u),
            static_cast<std::ptrdiff_t>(sim::LcdPanel::kPixels));
}

}  // namespace
