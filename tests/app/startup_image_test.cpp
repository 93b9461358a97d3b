// The application image's way from the loader's entry to main, read from the target build:
// after the reset handler's fixed prologue only calls that return with the stack as they found
// it, and __main branches to main with its own frame removed, so main starts with the stack
// pointer the loader set from word 0 (0x81000000).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "image/elf_file.h"

namespace {

using image_test::ElfFile;
using image_test::little_endian;

constexpr std::uint32_t kImageBase = 0x80000000u;

// One instruction as this test tells them apart: a 16-bit one by its halfword, a BL or B.W by
// the symbol it reaches, a 32-bit one otherwise by both halfwords.
struct Instruction {
  std::string what;
  bool operator==(const Instruction&) const = default;
};

void PrintTo(const Instruction& i, std::ostream* os) { *os << i.what; }

class StartupImage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    app_ = image_test::read_file(TARGET_BUILD_DIR "/app.bin");
    elf_ = new ElfFile(TARGET_BUILD_DIR "/app.elf");
  }
  static void TearDownTestSuite() { delete elf_; }
  void SetUp() override {
    ASSERT_FALSE(app_.empty()) << "build the target preset first: " TARGET_BUILD_DIR "/app.bin";
    ASSERT_TRUE(elf_->loaded());
  }

  static std::uint16_t halfword(std::uint32_t address) {
    return little_endian<std::uint16_t>(app_, address - kImageBase);
  }

  // The function whose code starts at `address`, or the address in hex.
  static std::string name_at(std::uint32_t address) {
    for (const char* name : {"SystemInit", "walk_section_tables", "__main", "_initio", "main"}) {
      if (elf_->code_address(name) == address) return name;
    }
    return std::to_string(address);
  }

  // `count` instructions from `address` on.
  static std::vector<Instruction> decode(std::uint32_t address, int count) {
    std::vector<Instruction> out;
    for (int n = 0; n < count; ++n) {
      const std::uint32_t first = halfword(address);
      if ((first >> 11) < 0x1D) {  // 16-bit
        char text[16];
        std::snprintf(text, sizeof text, "%04X", first);
        out.push_back({text});
        address += 2;
        continue;
      }
      const std::uint32_t second = halfword(address + 2);
      if ((first >> 11) == 0x1E && (second & 0x9000u) == 0x9000u) {  // BL (bit 14 set) or B.W
        const std::uint32_t s = (first >> 10) & 1u, j1 = (second >> 13) & 1u, j2 = (second >> 11) & 1u;
        const std::uint32_t i1 = ~(j1 ^ s) & 1u, i2 = ~(j2 ^ s) & 1u;
        std::uint32_t offset = s << 24 | i1 << 23 | i2 << 22 | (first & 0x3FFu) << 12 | (second & 0x7FFu) << 1;
        if (s != 0u) offset |= 0xFE000000u;
        out.push_back({std::string((second & 0x4000u) != 0u ? "bl " : "b.w ") + name_at(address + 4 + offset)});
      } else {
        char text[16];
        std::snprintf(text, sizeof text, "%04X %04X", first, second);
        out.push_back({text});
      }
      address += 4;
    }
    return out;
  }

  static std::vector<std::uint8_t> app_;
  static ElfFile* elf_;
};

std::vector<std::uint8_t> StartupImage::app_;
ElfFile* StartupImage::elf_ = nullptr;

TEST_F(StartupImage, MainStartsWithTheStackPointerTheLoaderSet) {
  // Behind the 18 halfwords of the prologue: calls, the interrupt unmask, a branch to itself.
  const std::uint32_t after_prologue = elf_->code_address("ResetISR") + 36;
  const std::vector<Instruction> reset = {
      {"bl SystemInit"}, {"bl walk_section_tables"}, {"B662"}, {"bl __main"}, {"E7FE"},
  };
  EXPECT_EQ(decode(after_prologue, 5), reset);
  // push {r3, lr}; the stream set-up; pop {r3, lr}; on to main.
  const std::vector<Instruction> c_start = {{"B508"}, {"bl _initio"}, {"E8BD 4008"}, {"b.w main"}};
  EXPECT_EQ(decode(elf_->code_address("__main"), 4), c_start);
}

}  // namespace
