// FlexIO2's registers: fixed identification, the views of a shifter buffer, status flags that
// clear by writing 1, the interrupt line, the software reset, and the report of a use that is not
// modelled. (The I2C master itself is tested with its driver.)
#include "model_test.h"

namespace {

constexpr std::uint32_t kFlexio2 = 0x401B0000u;
constexpr std::uint32_t VERID = 0x000, PARAM = 0x004, CTRL = 0x008, SHIFTSTAT = 0x010, SHIFTSIEN = 0x020,
                        SHIFTCTL = 0x080, SHIFTBUF = 0x200;
constexpr int kFlexio2Irq = 91;
constexpr std::uint32_t kTransmit = 2;

using FlexioTest = models_test::ModelTest;

TEST_F(FlexioTest, IdentificationAndBufferViews) {
  EXPECT_EQ(read(kFlexio2 + VERID), 0x01010001u);
  EXPECT_EQ(read(kFlexio2 + PARAM), 0x02200404u);
  EXPECT_EQ(read(0x401AC000u + PARAM), 0x02200404u);  // FLEXIO1

  struct View {
    const char* name;
    std::uint32_t offset;
    std::uint32_t of_0x12345678;
  };
  const View views[] = {
      {"SHIFTBUF", 0x200, 0x12345678u},    {"SHIFTBUFBIS", 0x280, 0x1E6A2C48u}, {"SHIFTBUFBYS", 0x300, 0x78563412u},
      {"SHIFTBUFBBS", 0x380, 0x482C6A1Eu}, {"SHIFTBUFNBS", 0x680, 0x21436587u}, {"SHIFTBUFHWS", 0x700, 0x56781234u},
      {"SHIFTBUFNIS", 0x780, 0x87654321u},
  };
  for (const View& v : views) {
    SCOPED_TRACE(v.name);
    write(kFlexio2 + SHIFTBUF + 8, 0x12345678u);  // shifter 2
    EXPECT_EQ(read(kFlexio2 + v.offset + 8), v.of_0x12345678);
    write(kFlexio2 + v.offset + 8, 0x12345678u);
    EXPECT_EQ(read(kFlexio2 + SHIFTBUF + 8), v.of_0x12345678);
  }
  EXPECT_TRUE(faults.empty());
}

TEST_F(FlexioTest, FlagsLineAndSoftwareReset) {
  write(kFlexio2 + SHIFTCTL + 4, kTransmit);  // shifter 1: a new transmitter has an empty buffer
  EXPECT_EQ(read(kFlexio2 + SHIFTSTAT), 1u << 1);
  write(kFlexio2 + SHIFTSIEN, 1u << 1);
  EXPECT_TRUE(models_test::line_high(board, kFlexio2Irq));
  write(kFlexio2 + SHIFTSTAT, 1u << 0);  // another flag: no change
  EXPECT_EQ(read(kFlexio2 + SHIFTSTAT), 1u << 1);
  write(kFlexio2 + SHIFTSTAT, 1u << 1);
  EXPECT_EQ(read(kFlexio2 + SHIFTSTAT), 0u);
  EXPECT_FALSE(models_test::line_high(board, kFlexio2Irq));

  write(kFlexio2 + SHIFTCTL, 0xFFFFFFFFu);
  EXPECT_EQ(read(kFlexio2 + SHIFTCTL), 0x03831F87u);  // only the defined fields
  write(kFlexio2 + CTRL, 1u << 1);                    // SWRST
  EXPECT_EQ(read(kFlexio2 + SHIFTCTL), 0u);
  write(kFlexio2 + SHIFTCTL, kTransmit);  // held in reset
  EXPECT_EQ(read(kFlexio2 + SHIFTCTL), 0u);
  write(kFlexio2 + CTRL, 0);
  write(kFlexio2 + SHIFTCTL, kTransmit);
  EXPECT_EQ(read(kFlexio2 + SHIFTCTL), kTransmit);
  EXPECT_TRUE(faults.empty());
}

TEST_F(FlexioTest, TransmitterOutsideAnI2cMasterIsReported) {
  write(kFlexio2 + SHIFTCTL, kTransmit);
  write(kFlexio2 + SHIFTBUF, 0x55u);  // module disabled: stored only
  EXPECT_TRUE(faults.empty());
  write(kFlexio2 + CTRL, 1u);
  write(kFlexio2 + SHIFTBUF, 0x55u);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("FLEXIO2: data for transmit shifter 0"), std::string::npos) << faults[0];
}

}  // namespace
