// The FlexIO I2C master on FLEXIO2 with the board's touch controller: the registers its set-up
// leaves, the baud divider's range, and the touch poll's register read on the bus (sequence,
// bytes, NACK and timing).
#include <algorithm>
#include <functional>

#include "chip_test.h"
#include "fsl_clock.h"
#include "fsl_flexio_i2c_master.h"

namespace {

using Kind = sim::I2cEvent::Kind;

constexpr std::uint32_t kFlexioClockHz = 40'000'000;
constexpr std::uint8_t kTouchAddress = 0x38;
constexpr std::uint8_t kFirstRegister = 0x02;

class FlexioI2cTest : public chip_test::ChipTest {
 protected:
  FlexioI2cTest() {
    // The loader's FlexIO2 root: PLL3 (480 MHz) / 2 / 6.
    CLOCK_SetDiv(kCLOCK_Flexio2PreDiv, 1);
    CLOCK_SetDiv(kCLOCK_Flexio2Div, 5);
    CLOCK_SetMux(kCLOCK_Flexio2Mux, 3);
    board.flexio2().on_i2c_event([this](const sim::I2cEvent& e) { events.push_back(e); });
  }

  status_t init() { return FLEXIO_I2C_MasterInit(&bus, &config, kFlexioClockHz); }

  // The touch poll's read: 5 bytes from register 0x02.
  status_t read_touch() {
    flexio_i2c_master_transfer_t xfer = {0, kTouchAddress, kFLEXIO_I2C_Read, kFirstRegister, 1, buffer, sizeof buffer};
    return FLEXIO_I2C_MasterTransferBlocking(&bus, &xfer);
  }

  // The events without their times.
  std::vector<sim::I2cEvent> sequence() const {
    std::vector<sim::I2cEvent> out;
    for (sim::I2cEvent e : events) {
      e.cycle = 0;
      out.push_back(e);
    }
    return out;
  }

  static std::vector<sim::I2cEvent> register_read(const std::vector<std::uint8_t>& bytes) {
    std::vector<sim::I2cEvent> out = {{0, Kind::Start}, {0, Kind::Address, 0x70, true}, {0, Kind::Data, 0x02, true},
                                      {0, Kind::RepeatedStart}, {0, Kind::Address, 0x71, true}};
    for (std::size_t i = 0; i < bytes.size(); ++i) out.push_back({0, Kind::Data, bytes[i], i + 1 < bytes.size()});
    out.push_back({0, Kind::Stop});
    return out;
  }

  FLEXIO_I2C_Type bus = {FLEXIO2, 29, 28, {0, 1}, {0, 1}};
  flexio_i2c_master_config_t config = {true, false, true, false, 400000};
  std::uint8_t buffer[5] = {};
  std::vector<sim::I2cEvent> events;
};

TEST_F(FlexioI2cTest, InitProgramsTheMasterOnPins29And28) {
  CLOCK_DisableClock(kCLOCK_Flexio2);
  ASSERT_EQ(init(), kStatus_Success);

  EXPECT_EQ(CCM->CCGR[3] & CCM_CCGR_CG0_MASK, CCM_CCGR_CG0_MASK);
  const struct {
    const char* name;
    const reg32& reg;
    std::uint32_t value;
  } registers[] = {
      {"SHIFTCFG0", FLEXIO2->SHIFTCFG[0], 0x00000032u}, {"SHIFTCTL0", FLEXIO2->SHIFTCTL[0], 0x01011D82u},
      {"SHIFTCFG1", FLEXIO2->SHIFTCFG[1], 0x00000020u}, {"SHIFTCTL1", FLEXIO2->SHIFTCTL[1], 0x01801D01u},
      {"TIMCFG0", FLEXIO2->TIMCFG[0], 0x01022222u},     {"TIMCMP0", FLEXIO2->TIMCMP[0], 49u},
      {"TIMCTL0", FLEXIO2->TIMCTL[0], 0x01C11C01u},     {"TIMCFG1", FLEXIO2->TIMCFG[1], 0x00201112u},
      {"TIMCMP1", FLEXIO2->TIMCMP[1], 0x0000000Fu},     {"TIMCTL1", FLEXIO2->TIMCTL[1], 0x00001C83u},
      {"CTRL", FLEXIO2->CTRL, 0xC0000001u},             {"SHIFTSTAT", FLEXIO2->SHIFTSTAT, 0x1u},
  };
  for (const auto& r : registers) EXPECT_EQ(r.reg.read(), r.value) << r.name;

  // The control register follows the record.
  const struct {
    flexio_i2c_master_config_t config;
    std::uint32_t ctrl;
  } controls[] = {
      {{true, true, false, true, 400000}, FLEXIO_CTRL_FLEXEN_MASK | FLEXIO_CTRL_FASTACC_MASK},
      {{false, false, false, false, 400000}, FLEXIO_CTRL_DOZEN_MASK},
  };
  for (const auto& c : controls) {
    config = c.config;
    ASSERT_EQ(init(), kStatus_Success);
    EXPECT_EQ(FLEXIO2->CTRL.read(), c.ctrl);
  }
  EXPECT_TRUE(events.empty());
}

TEST_F(FlexioI2cTest, DividerRange) {
  const struct {
    std::uint32_t baud;
    status_t status;
    std::uint32_t divider;
  } cases[] = {
      {400000, kStatus_Success, 49}, {78125, kStatus_Success, 255}, {77000, kStatus_InvalidArgument, 0},
      {20000000, kStatus_Success, 0}, {30000000, kStatus_InvalidArgument, 0}, {0, kStatus_InvalidArgument, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.baud);
    CLOCK_DisableClock(kCLOCK_Flexio2);
    FLEXIO2->TIMCMP[0] = 0;
    clear_log();
    config.baudRate_Bps = c.baud;
    EXPECT_EQ(init(), c.status);
    EXPECT_EQ(FLEXIO2->TIMCMP[0] & 0xFFu, c.divider);
    if (c.status != kStatus_Success) {
      // Nothing was touched: not the gate, not the module.
      EXPECT_EQ(CCM->CCGR[3] & CCM_CCGR_CG0_MASK, 0u);
      EXPECT_EQ(find(sim::Op::Write, FLEXIO2_BASE + 0x008u), log().size());
    }
  }
}

TEST_F(FlexioI2cTest, TouchRegisterReadReportsTheFingerMirrored) {
  sim::TouchPanelModel& touch = board.touch_panel();
  const struct {
    const char* name;
    std::function<void()> finger;
    std::vector<std::uint8_t> bytes;  // registers 0x02..0x06
  } cases[] = {
      // Raw X = 800 - 100 = 0x2BC, raw Y = 480 - 50 = 0x1AE; the first report is the put-down event.
      {"press", [&] { touch.press(100, 50); }, {1, 0x02, 0xBC, 0x01, 0xAE}},
      {"held: contact", [] {}, {1, 0x82, 0xBC, 0x01, 0xAE}},
      {"move to the top left corner", [&] { touch.move(0, 0); }, {1, 0x83, 0x20, 0x01, 0xE0}},
      {"two points", [&] { touch.set_points(2); }, {2, 0x83, 0x20, 0x01, 0xE0}},
      {"lifted: no point, last position", [&] { touch.release(); }, {0, 0x43, 0x20, 0x01, 0xE0}},
      {"points 1 without a finger", [&] { touch.set_points(1); }, {1, 0x43, 0x20, 0x01, 0xE0}},
  };
  ASSERT_EQ(init(), kStatus_Success);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.finger();
    std::fill(std::begin(buffer), std::end(buffer), 0);
    events.clear();
    ASSERT_EQ(read_touch(), kStatus_Success);
    EXPECT_EQ(std::vector<std::uint8_t>(std::begin(buffer), std::end(buffer)), c.bytes);
    EXPECT_EQ(sequence(), register_read(c.bytes));
    EXPECT_EQ(touch.register_pointer(), kFirstRegister + 5);
  }
}

TEST_F(FlexioI2cTest, NackEndsTheTransferAtOnce) {
  ASSERT_EQ(init(), kStatus_Success);
  board.touch_panel().press(400, 240);
  board.touch_panel().set_nack(true);
  std::fill(std::begin(buffer), std::end(buffer), 0xA5);

  EXPECT_EQ(read_touch(), kStatus_FLEXIO_I2C_Nak);
  const std::vector<sim::I2cEvent> nacked = {{0, Kind::Start}, {0, Kind::Address, 0x70, false}, {0, Kind::Stop}};
  EXPECT_EQ(sequence(), nacked);
  for (const std::uint8_t byte : buffer) EXPECT_EQ(byte, 0xA5);
  EXPECT_EQ(FLEXIO2->SHIFTERR.read(), 0u);
  EXPECT_EQ(FLEXIO2->SHIFTCFG[0].read(), 0x32u);

  // The bus is free again: the next poll begins with a plain START.
  board.touch_panel().set_nack(false);
  events.clear();
  ASSERT_EQ(read_touch(), kStatus_Success);
  EXPECT_EQ(sequence(), register_read({1, 0x01, 0x90, 0x00, 0xF0}));
}

TEST_F(FlexioI2cTest, TransferTakesItsBitTimes) {
  const struct {
    std::uint32_t baud;
    sim::Cycles bit;  // core clocks: 2 x (divider + 1) FlexIO clocks of 15 core clocks
  } cases[] = {{400000, 1500}, {100000, 6000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.baud);
    config.baudRate_Bps = c.baud;
    ASSERT_EQ(init(), kStatus_Success);
    events.clear();
    const sim::Cycles called = board.machine().now();
    ASSERT_EQ(read_touch(), kStatus_Success);
    const sim::Cycles returned = board.machine().now();
    ASSERT_EQ(events.size(), 11u);

    // A start bit, then 9 bits a word; the STOP one bit after the last word.
    EXPECT_EQ(events[1].cycle - events[0].cycle, 10 * c.bit);
    EXPECT_EQ(events[2].cycle - events[1].cycle, 9 * c.bit);
    EXPECT_EQ(events[4].cycle - events[3].cycle, 10 * c.bit);
    for (std::size_t i = 5; i < 10; ++i) EXPECT_EQ(events[i].cycle - events[i - 1].cycle, 9 * c.bit);
    EXPECT_EQ(events[10].cycle - events[9].cycle, c.bit);
    // 76 bits on the wire and the driver's register accesses around them.
    EXPECT_GE(returned - called, 76 * c.bit);
    EXPECT_LT(returned - called, 76 * c.bit + sim::cycles_from_us(2));
  }
}

}  // namespace
