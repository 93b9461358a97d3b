// Register members reach the model that owns their address, with the right width, and show up
// in the access log; an address nobody owns stops the run with a report naming it.
#include <vector>

#include "cpu/register_model.h"
#include "hw/reg.h"
#include "support/board_fixture.h"

namespace {

// The layout puts WORD at offset 0, HALF0 at 4, HALF1 at 6 and BYTE at 8..11, 12 bytes in all.
// That matches the size of RecordingModel::bytes and the range attached on the bus.
struct TestBlock {
  reg32 WORD;
  reg16 HALF0;
  reg16 HALF1;
  reg8 BYTE[4];
};

constexpr std::uint32_t kBlockBase = 0x40100000u;
// Accesses through this fixed address are expected to reach RecordingModel over the bus, as the
// tests below check; no host memory is there.
#define TEST_BLOCK (reinterpret_cast<TestBlock*>(kBlockBase))

// A block of plain storage that remembers every access it sees.
class RecordingModel : public sim::Model {
 public:
  struct Seen {
    bool write;
    std::uint32_t offset;
    unsigned width;
    std::uint32_t value;
  };
  const char* name() const override { return "recording"; }
  // This assembles width/8 bytes from offset, least significant first. For example, bytes 0x78
  // 0x56 0x34 0x12 read at offset 0 with width 32 give 0x12345678.
  std::uint32_t read(std::uint32_t offset, unsigned width) override {
    std::uint32_t value = 0;
    for (unsigned i = 0; i < width / 8; ++i) value |= std::uint32_t{bytes[offset + i]} << (8 * i);
    seen.push_back({false, offset, width, value});
    return value;
  }
  void write(std::uint32_t offset, unsigned width, std::uint32_t value) override {
    // The low width bits are stored, least significant byte first. A 16-bit write of 0xBEEF at
    // offset 6 sets bytes[6] to 0xEF and bytes[7] to 0xBE.
    for (unsigned i = 0; i < width / 8; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    seen.push_back({true, offset, width, value});
  }
  std::uint8_t bytes[12] = {};
  std::vector<Seen> seen;
};

class RegisterAccessTest : public board_fixture::BoardTest {
 protected:
  // model_ is constructed before this constructor body runs, so the bus is given a fully built
  // object.
  RegisterAccessTest() { machine().bus().attach(kBlockBase, sizeof(TestBlock), model_); }
  RecordingModel model_;
};

TEST_F(RegisterAccessTest, EachWidthReachesItsOffsetAndTheLog) {
  TEST_BLOCK->WORD = 0x12345678u;
  TEST_BLOCK->HALF1 = 0xBEEF;
  TEST_BLOCK->BYTE[2] = 0x5A;

  // Three plain stores give exactly three model accesses, so an assignment must not read the
  // register first.
  ASSERT_EQ(model_.seen.size(), 3u);
  EXPECT_EQ(model_.seen[0].offset, 0u);
  EXPECT_EQ(model_.seen[0].width, 32u);
  EXPECT_EQ(model_.seen[1].offset, 6u);
  EXPECT_EQ(model_.seen[1].width, 16u);
  // BYTE starts at offset 8, so BYTE[2] is offset 10.
  EXPECT_EQ(model_.seen[2].offset, 10u);
  EXPECT_EQ(model_.seen[2].width, 8u);

  const auto& log = machine().log().entries();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[1].op, sim::Op::Write);
  EXPECT_EQ(log[1].address, kBlockBase + 6);
  EXPECT_EQ(log[1].width, 16);
  EXPECT_EQ(log[1].value, 0xBEEFu);
  EXPECT_EQ(cpu().context_name(log[1].context), "thread");
  EXPECT_LT(log[0].cycle, log[1].cycle);  // every access lets time pass

  // These read-backs go through the model too, so both the model's list and the log grow after the
  // counts checked above.
  EXPECT_EQ(static_cast<std::uint32_t>(TEST_BLOCK->WORD), 0x12345678u);
  EXPECT_EQ(TEST_BLOCK->BYTE[2].read(), 0x5A);
}

TEST_F(RegisterAccessTest, CompoundAssignmentIsOneReadThenOneWrite) {
  TEST_BLOCK->HALF0 = 0x00F0;
  // The log is cleared so that only the compound assignments below are counted.
  machine().log().clear();

  // |= reads 0x00F0 and writes 0x00F3, then &= reads 0x00F3 and writes 0x00E3. That makes four log
  // entries that alternate read and write.
  TEST_BLOCK->HALF0 |= 0x0003;
  TEST_BLOCK->HALF0 &= static_cast<std::uint16_t>(~0x0010u);

  const auto& log = machine().log().entries();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].op, sim::Op::Read);
  EXPECT_EQ(log[1].op, sim::Op::Write);
  EXPECT_EQ(log[1].value, 0x00F3u);
  EXPECT_EQ(log[3].value, 0x00E3u);
  EXPECT_EQ(log[3].width, 16);
}

TEST_F(RegisterAccessTest, UnownedAddressStopsTheRunNamingAddressAndContext) {
  // The thread context name appears in the fault report as "in boot:".
  cpu().set_thread_context("boot");
  // EXPECT_EXIT runs the statement in a child process and matches the pattern against its stderr.
  // HALF0 sits at offset 4, so the second report names 0x40200004.
  EXPECT_EXIT(reinterpret_cast<TestBlock*>(0x40200000u)->WORD = 1u, ::testing::ExitedWithCode(sim::kExitFault),
              "in boot: 32-bit write of 0x00000001 to 0x40200000: no model owns this address");
  EXPECT_EXIT((void)reinterpret_cast<TestBlock*>(0x40200000u)->HALF0.read(), ::testing::ExitedWithCode(sim::kExitFault),
              "16-bit read of 0x40200004: no model owns this address");
}

TEST_F(RegisterAccessTest, ModelsReportGapsInTheirMapAndWrongWidths) {
  std::vector<std::string> reports;
  // With this handler installed, each fault is collected and the call returns instead of ending
  // the run, so both reports can be checked.
  machine().set_fault_handler([&](const std::string& report) { reports.push_back(report); });
  (void)machine().read(0xE000E120u, 32);  // between the NVIC's ISER and ICER words
  machine().write(0xE000E010u, 16, 0);    // SysTick CTRL only takes words
  ASSERT_EQ(reports.size(), 2u);
  // find checks only a substring, so the report may hold more text around it.
  EXPECT_NE(reports[0].find("NVIC: read of offset 0x00000020"), std::string::npos) << reports[0];
  EXPECT_NE(reports[1].find("SysTick: 16-bit access to offset 0x00000000, a 32-bit register"),
            std::string::npos)
      << reports[1];
}

}  // namespace
