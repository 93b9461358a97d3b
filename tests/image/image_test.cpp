// Checks of the binaries the target build writes: the flash layout with the boot header, the
// loader's tables, the application image inside it, and the application image's own layout and
// entry prologue.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "elf_file.h"

namespace image_test {
namespace {

constexpr std::uint32_t kFlashBase = 0x60000000u;
constexpr std::uint32_t kImageBase = 0x80000000u;
// 168 four-byte entries: the 16 core slots, then interrupts up to slot 16 + 151, the last one the
// loader test checks.
constexpr std::uint32_t kVectorTableBytes = 168 * 4;

// The target build's directory; TARGET_BUILD_DIR in the environment points the checks at other
// images.
std::string build_dir() {
  const char* dir = std::getenv("TARGET_BUILD_DIR");
  return dir != nullptr ? dir : TARGET_BUILD_DIR;
}

// The two binaries and the two ELF files are read once for the whole suite; each test's SetUp then
// fails on its own when the target build is missing.
class TargetImages : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    flash_ = read_file(build_dir() + "/flash.bin");
    app_ = read_file(build_dir() + "/app.bin");
    boot_elf_ = new ElfFile(build_dir() + "/boot.elf");
    app_elf_ = new ElfFile(build_dir() + "/app.elf");
  }
  static void TearDownTestSuite() {
    delete boot_elf_;
    delete app_elf_;
  }
  void SetUp() override {
    ASSERT_FALSE(flash_.empty()) << "build the target preset first: " << build_dir() << "/flash.bin";
    ASSERT_FALSE(app_.empty());
    ASSERT_TRUE(boot_elf_->loaded() && app_elf_->loaded());
  }

  // Whether the flash image holds `bytes` bytes from `address`: every check reads only what this
  // has confirmed, so a short image fails each case on its own.
  static ::testing::AssertionResult FlashHolds(std::uint32_t address, std::size_t bytes) {
    // The address >= kFlashBase test comes first so the unsigned subtraction cannot wrap; the
    // loader table check, for example, needs flash.bin to be at least 0x2000 + 772 bytes long.
    if (address >= kFlashBase && address - kFlashBase + bytes <= flash_.size()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "flash.bin (" << flash_.size() << " bytes from 0x60000000) does not hold "
                                         << bytes << " bytes at 0x" << std::hex << address;
  }
  // Both turn a bus address into a file offset; past the end of the file they read 0.
  static std::uint32_t flash_word(std::uint32_t address) { return little_endian<std::uint32_t>(flash_, address - kFlashBase); }
  static std::uint32_t app_word(std::uint32_t address) { return little_endian<std::uint32_t>(app_, address - kImageBase); }
  // Entries that point at Thumb code carry bit 0 set.
  static std::uint32_t thumb(const ElfFile& elf, const std::string& name) { return elf.address(name) | 1u; }

  static std::vector<std::uint8_t> flash_;
  static std::vector<std::uint8_t> app_;
  static ElfFile* boot_elf_;
  static ElfFile* app_elf_;
};

std::vector<std::uint8_t> TargetImages::flash_;
std::vector<std::uint8_t> TargetImages::app_;
ElfFile* TargetImages::boot_elf_ = nullptr;
ElfFile* TargetImages::app_elf_ = nullptr;

TEST_F(TargetImages, BootHeaderRecordsStandAtTheirOffsetsWithErasedFillBetween) {
  ASSERT_TRUE(FlashHolds(kFlashBase, 0x2000));
  struct Field {
    std::uint32_t offset;
    unsigned width;
    std::uint32_t value;
  };
  // Each field is an offset into the first 0x200 bytes, its width in bytes and the value it must
  // hold there.
  const Field config_block[] = {
      {0x000, 4, 0x42464346u}, {0x004, 4, 0x56010400u}, {0x00C, 1, 1},          {0x00D, 1, 3},
      {0x00E, 1, 3},           {0x045, 1, 4},           {0x046, 1, 6},          {0x050, 4, 0x00800000u},
      {0x080, 4, 0x0A1804EBu}, {0x084, 4, 0x26043206u}, {0x1C0, 4, 256},        {0x1C4, 4, 4096},
      {0x1D0, 4, 262144},
  };
  // Marks the bytes each field owns, so the loop below can require zero in every other byte of the
  // block.
  std::vector<bool> named(0x200, false);
  for (const Field& f : config_block) {
    SCOPED_TRACE(f.offset);
    const std::uint32_t value = f.width == 1 ? flash_.at(f.offset) : little_endian<std::uint32_t>(flash_, f.offset);
    EXPECT_EQ(value, f.value);
    for (unsigned i = 0; i < f.width; ++i) named[f.offset + i] = true;
  }
  for (std::uint32_t i = 0; i < 0x200; ++i) {
    if (!named[i]) {
      EXPECT_EQ(flash_.at(i), 0u) << "configuration block byte " << i;
    }
  }

  EXPECT_EQ(std::vector<std::uint8_t>(flash_.begin() + 0x1000, flash_.begin() + 0x1004),
            (std::vector<std::uint8_t>{0xD1, 0x00, 0x20, 0x41}));
  // Word 1 is the loader's vector table, word 3 the dcd_data symbol, word 4 the boot data checked
  // just below at 0x60001020, and word 5 the IVT's own address.
  const std::uint32_t ivt[] = {0x412000D1u, 0x60002000u, 0, boot_elf_->address("dcd_data"), 0x60001020u, 0x60001000u, 0, 0};
  const std::uint32_t boot_data[] = {0x60000000u, 0x01000000u, 0, 0xFFFFFFFFu};
  for (std::uint32_t i = 0; i < 8; ++i) EXPECT_EQ(flash_word(0x60001000u + 4 * i), ivt[i]) << "IVT word " << i;
  for (std::uint32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(flash_word(0x60001020u + 4 * i), boot_data[i]) << "boot data word " << i;
  }

  // ASSERT stops at the first wrong byte, so a misplaced record reports once instead of once for
  // each of thousands of bytes.
  for (const auto& [from, to] : {std::pair{0x200u, 0x1000u}, std::pair{0x1030u, 0x2000u}}) {
    for (std::uint32_t i = from; i < to; ++i) ASSERT_EQ(flash_.at(i), 0xFFu) << "fill byte " << i;
  }
}

TEST_F(TargetImages, DeviceConfigurationPointerNamesAZeroByte) {
  ASSERT_TRUE(FlashHolds(0x6000100Cu, 4));
  const std::uint32_t dcd = flash_word(0x6000100Cu);
  // The pointer must land past the start of the loader at 0x60002000.
  ASSERT_GT(dcd, 0x60002000u);
  ASSERT_TRUE(FlashHolds(dcd, 1));
  EXPECT_EQ(flash_.at(dcd - kFlashBase), 0x00u);  // no 0xD2 tag: no device configuration block
}

TEST_F(TargetImages, LoaderVectorTableAndSectionTables) {
  const ElfFile& elf = *boot_elf_;
  // The section tables start right after the 672-byte vector table.
  const std::uint32_t tables = 0x60002000u + kVectorTableBytes;
  ASSERT_TRUE(FlashHolds(0x60002000u, kVectorTableBytes + 100));  // the vector table, then both section tables
  EXPECT_EQ(elf.address("g_pfnVectors"), 0x60002000u);
  EXPECT_EQ(flash_word(0x60002000u), 0x20020000u);
  EXPECT_EQ(flash_word(0x60002004u), thumb(elf, "ResetISR"));
  EXPECT_EQ(flash_word(0x60002008u), thumb(elf, "NMI_Handler"));
  EXPECT_EQ(flash_word(0x6000200Cu), thumb(elf, "HardFault_Handler"));
  // Reserved core slots hold zero, while 11, 14 and 15 go to IntDefaultHandler.
  for (const std::uint32_t slot : {4u, 5u, 6u, 7u, 8u, 9u, 10u, 12u, 13u}) {
    EXPECT_EQ(flash_word(0x60002000u + 4 * slot), 0u) << slot;
  }
  for (const std::uint32_t slot : {11u, 14u, 15u}) {
    EXPECT_EQ(flash_word(0x60002000u + 4 * slot), thumb(elf, "IntDefaultHandler")) << slot;
  }
  // Interrupt n sits in slot 16 + n.
  EXPECT_EQ(flash_word(0x60002000u + 4 * (16 + 42)), thumb(elf, "LCDIF_IRQHandler"));
  EXPECT_EQ(flash_word(0x60002000u + 4 * (16 + 151)), thumb(elf, "PWM4_FAULT_IRQHandler"));

  EXPECT_EQ(elf.address("__data_section_table"), tables);
  // Each data entry is three words: the load address, the run address at +4 and the length at +8;
  // here only the first run has a length.
  const std::uint32_t load = flash_word(tables);
  const std::uint32_t data_runs[] = {0x20000000u, 0x00000000u, 0x20200000u, 0x80000000u, 0x81000000u};
  for (std::uint32_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(flash_word(tables + 12 * i + 4), data_runs[i]);
    if (i > 0) {
      EXPECT_EQ(flash_word(tables + 12 * i + 8), 0u);
    }
  }
  // Five 12-byte data entries take 60 bytes; the bss entries that follow are two words each, an
  // address and a length.
  const std::uint32_t bss = tables + 60;
  EXPECT_EQ(elf.address("__bss_section_table"), bss);
  // The first bss run starts where the first data run's bytes end in the region at 0x20000000.
  EXPECT_EQ(flash_word(bss), 0x20000000u + flash_word(tables + 8));
  const std::uint32_t bss_runs[] = {0x00000000u, 0x20200000u, 0x80000000u, 0x81000000u};
  for (std::uint32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(flash_word(bss + 8 + 8 * i), bss_runs[i]);
    EXPECT_EQ(flash_word(bss + 12 + 8 * i), 0u);
  }
  // Five 8-byte bss entries take 40 bytes, so the 60 + 40 bytes of tables end exactly where
  // ResetISR begins.
  EXPECT_EQ(elf.code_address("ResetISR"), bss + 40);  // the reset handler follows the tables

  // The initialised data's load image ends the flash image: the core clock before set-up.
  ASSERT_TRUE(FlashHolds(load, 4));
  EXPECT_EQ(flash_word(load), 528000000u);
  // The first load image plus its length must reach exactly the end of flash.bin.
  EXPECT_EQ(load + flash_word(tables + 8) - kFlashBase, flash_.size());
}

TEST_F(TargetImages, FlashCarriesTheApplicationImageWithinTheDeclaredFlashSize) {
  // The loader's symbol for the embedded application: its value is the flash address and its size
  // the byte count.
  const auto image = boot_elf_->symbol("VEDUZuravERADO_zir");
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->size, app_.size());
  EXPECT_EQ(image->value % 4, 0u);
  EXPECT_GT(image->value, boot_elf_->address("dcd_data"));
  ASSERT_TRUE(FlashHolds(image->value, app_.size()));
  const auto* in_flash = flash_.data() + (image->value - kFlashBase);
  EXPECT_TRUE(std::equal(app_.begin(), app_.end(), in_flash));
  EXPECT_LE(flash_.size(), flash_word(0x60000050u));  // the 8 MiB of the configuration block
}

TEST_F(TargetImages, ApplicationImageLayoutAndEntryPrologue) {
  const ElfFile& elf = *app_elf_;
  EXPECT_EQ(app_word(kImageBase), 0x81000000u);
  EXPECT_EQ(app_word(kImageBase + 4), thumb(elf, "ResetISR"));
  EXPECT_EQ(app_word(kImageBase + 8), thumb(elf, "NMI_Handler"));
  EXPECT_EQ(app_word(kImageBase + 12), thumb(elf, "HardFault_Handler"));
  for (const std::uint32_t slot : {4u, 5u, 6u, 7u, 8u, 9u, 10u, 12u, 13u}) {
    EXPECT_EQ(app_word(kImageBase + 4 * slot), 0u) << slot;
  }
  // Same numbering as the loader: slot 58 is 16 + 42.
  EXPECT_EQ(app_word(kImageBase + 4 * 58), thumb(elf, "LCDIF_IRQHandler"));
  EXPECT_EQ(app_word(kImageBase + 4 * 152), thumb(elf, "TMR4_IRQHandler"));

  const std::uint32_t tables = kImageBase + kVectorTableBytes;
  const std::uint32_t data = elf.address("_data");
  const std::uint32_t data_bytes = elf.address("_edata") - data;
  // One data entry whose load and run addresses are both _data, since the image is stored where it
  // runs; then a zero-length entry whose load word is only read back from the image; then _bss
  // with its length and another zero-length run.
  const std::uint32_t expected_tables[] = {data, data, data_bytes, app_word(tables + 12), 0x81000000u, 0,
                                           elf.address("_bss"), elf.address("_ebss") - elf.address("_bss"), 0x81000000u, 0};
  for (std::uint32_t i = 0; i < 10; ++i) EXPECT_EQ(app_word(tables + 4 * i), expected_tables[i]) << "table word " << i;
  // Two 12-byte data entries put the bss table at +24, and its two 8-byte entries end at +40,
  // where ResetISR starts.
  EXPECT_EQ(elf.address("__bss_section_table"), tables + 24);

  const std::uint32_t reset = elf.code_address("ResetISR");
  EXPECT_EQ(reset, tables + 40);
  std::vector<std::uint16_t> prologue;
  // Reads 18 halfwords of code from the image offset of ResetISR.
  for (std::uint32_t i = 0; i < 18; ++i) prologue.push_back(little_endian<std::uint16_t>(app_, reset - kImageBase + 2 * i));
  // The expected code is 0xBF00 in every halfword except the first and the tenth.
  std::vector<std::uint16_t> expected(18, 0xBF00);
  expected[0] = 0xB510;
  expected[9] = 0xB672;
  EXPECT_EQ(prologue, expected);

  // The image ends with the initialised data, stored at its run address.
  EXPECT_EQ(kImageBase + app_.size(), data + data_bytes);
  EXPECT_EQ(app_.size() % 4, 0u);
}

}  // namespace
}  // namespace image_test
