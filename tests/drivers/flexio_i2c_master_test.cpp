// The FlexIO I2C master on FLEXIO2 with the board's touch controller: the registers its set-up
// leaves, the baud divider's range, and the touch poll's register read on the bus (sequence,
// bytes, NACK and timing); the read at every offset from a periodic interrupt; and the read when
// the driver is held off or a device holds SCL low.
#include <algorithm>
#include <functional>

#include "drivers/fsl_clock.h"
#include "drivers/fsl_flexio_i2c_master.h"
#include "support/board_fixture.h"

namespace {

using Kind = sim::I2cEvent::Kind;

constexpr std::uint32_t kFlexioClockHz = 40'000'000;
constexpr std::uint8_t kTouchAddress = 0x38;
constexpr std::uint8_t kFirstRegister = 0x02;
constexpr int kHoldOffIrq = 0;  // no model raises it

// A register file at 0x50: a byte written sets the register pointer, each byte read is the
// register at the pointer (its number XOR 0xA5) and moves the pointer on. It may hold SCL low
// after one of the bytes it takes part in.
class RegisterFile : public sim::I2cSlave {
 public:
  static constexpr std::uint8_t kAddress = 0x50;
  static std::uint8_t value(std::uint8_t reg) { return reg ^ 0xA5u; }

  std::uint8_t address() const override { return kAddress; }
  bool addressed(bool) override { return true; }
  bool written(std::uint8_t byte) override {
    pointer_ = byte;
    return true;
  }
  std::uint8_t read() override { return value(pointer_++); }
  sim::Cycles holds_clock() override { return bytes_++ == hold_after ? hold : 0; }

  unsigned hold_after = 0;  // the device's bytes before the one it holds SCL after
  sim::Cycles hold = 0;

 private:
  std::uint8_t pointer_ = 0;
  unsigned bytes_ = 0;
};

// An interrupt handler that keeps the core for g_holdOff core clocks.
sim::Cycles g_holdOff = 0;
void hold_off() { sim::Machine::current().cpu().spend(g_holdOff); }

class FlexioI2cTest : public board_fixture::BoardTest {
 protected:
  FlexioI2cTest() {
    // The loader's FlexIO2 root: PLL3 (480 MHz) / 2 / 6.
    CLOCK_SetDiv(kCLOCK_Flexio2PreDiv, 1);
    CLOCK_SetDiv(kCLOCK_Flexio2Div, 5);
    CLOCK_SetMux(kCLOCK_Flexio2Mux, 3);
    board.flexio2().on_i2c_event([this](const sim::I2cEvent& e) {
      if (events.size() == hold_off_at) interrupt();
      events.push_back(e);
    });
    board.flexio2().connect_i2c(29, 28, device);
    set_handler(sim::kFirstIrq + kHoldOffIrq, hold_off);
    board.machine().cpu().set_irq_enabled(kHoldOffIrq, true);
    g_holdOff = 0;
  }
  ~FlexioI2cTest() override { stop_interrupts(); }

  status_t init() { return FLEXIO_I2C_MasterInit(&bus, &config, kFlexioClockHz); }

  // The touch poll's read: 5 bytes from register 0x02 (of the register file at `address`).
  status_t read_touch(std::uint8_t address = kTouchAddress) {
    flexio_i2c_master_transfer_t xfer = {0, address, kFLEXIO_I2C_Read, kFirstRegister, 1, buffer, sizeof buffer};
    return FLEXIO_I2C_MasterTransferBlocking(&bus, &xfer);
  }

  // Holds the core for `cycles` at once, in an interrupt taken at the firmware's next access.
  void interrupt() { board.machine().cpu().set_pending(sim::kFirstIrq + kHoldOffIrq); }
  // An interrupt at every multiple of `period` from now on.
  void interrupt_every(sim::Cycles period) {
    const sim::Cycles next = (board.machine().now() / period + 1) * period;
    periodic_ = board.machine().scheduler().schedule_at(next, [this, period] {
      interrupt();
      interrupt_every(period);
    });
  }
  void stop_interrupts() { board.machine().scheduler().cancel(periodic_); }

  // The events without their times.
  std::vector<sim::I2cEvent> sequence() const {
    std::vector<sim::I2cEvent> out;
    for (sim::I2cEvent e : events) {
      e.cycle = 0;
      out.push_back(e);
    }
    return out;
  }

  static std::vector<sim::I2cEvent> register_read(const std::vector<std::uint8_t>& bytes,
                                                  std::uint8_t address = kTouchAddress) {
    const auto write = static_cast<std::uint8_t>(address << 1);
    const auto read = static_cast<std::uint8_t>(write | 1u);
    std::vector<sim::I2cEvent> out = {{0, Kind::Start}, {0, Kind::Address, write, true}, {0, Kind::Data, 0x02, true},
                                      {0, Kind::RepeatedStart}, {0, Kind::Address, read, true}};
    for (std::size_t i = 0; i < bytes.size(); ++i) out.push_back({0, Kind::Data, bytes[i], i + 1 < bytes.size()});
    out.push_back({0, Kind::Stop});
    return out;
  }

  FLEXIO_I2C_Type bus = {FLEXIO2, 29, 28, {0, 1}, {0, 1}};
  flexio_i2c_master_config_t config = {true, false, true, false, 400000};
  std::uint8_t buffer[5] = {};
  std::vector<sim::I2cEvent> events;
  std::size_t hold_off_at = SIZE_MAX;  // the bus event that interrupts the core
  RegisterFile device;

 private:
  sim::Scheduler::EventId periodic_ = 0;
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

TEST_F(FlexioI2cTest, TouchReadCompletesAtEveryOffsetFromAPeriodicInterrupt) {
  // 5 Mbit/s: a bit of 8 module clocks, 120 core clocks, so that a few bits hold few polls. The
  // interrupt's period is a whole number of module clocks: its offsets from the read's start,
  // one clock apart, are every timing there is between the core, the interrupt and the bus.
  const struct {
    const char* name;
    sim::Cycles period, cost;
  } loads[] = {
      {"no interrupt, 4 bits of offsets", 480, 0},
      {"a bit long every 4 bits", 480, 120},
      {"7 bits long every 9 bits", 1080, 840},
  };
  board.machine().log().set_recording(false);
  config.baudRate_Bps = 5'000'000;
  ASSERT_EQ(init(), kStatus_Success);
  board.touch_panel().press(100, 50);
  ASSERT_EQ(read_touch(), kStatus_Success);  // reports the put-down, then contact
  const std::vector<std::uint8_t> contact = {1, 0x82, 0xBC, 0x01, 0xAE};
  for (const auto& load : loads) {
    SCOPED_TRACE(load.name);
    g_holdOff = load.cost;
    if (load.cost != 0) interrupt_every(load.period);
    for (sim::Cycles offset = 0; offset < load.period; ++offset) {
      const sim::Cycles start = (board.machine().now() / load.period + 2) * load.period + offset;
      board.machine().scheduler().advance_to(start);
      std::fill(std::begin(buffer), std::end(buffer), 0);
      events.clear();
      ASSERT_EQ(read_touch(), kStatus_Success) << "offset " << offset;
      ASSERT_EQ(std::vector<std::uint8_t>(std::begin(buffer), std::end(buffer)), contact) << "offset " << offset;
      ASSERT_EQ(sequence(), register_read(contact)) << "offset " << offset;
    }
    stop_interrupts();
  }
}

TEST_F(FlexioI2cTest, HeldOffDriverOrHeldClockEndsCleanly) {
  // At 400 kbit/s a bit lasts 1500 core clocks. The bus events of the read: 0 START, 1 address,
  // 2 register byte, 3 repeated START, 4 address, 5-9 the bytes, 10 STOP. The device's bytes:
  // 0 address, 1 register byte, 2 address, 3-7 the bytes. A wait gives up after 11 bits of 100
  // module clocks at 64 polls each, a poll being one register read.
  constexpr sim::Cycles kBit = 1500;
  constexpr sim::Cycles kWait = 11 * 100 * 64 * sim::kRegisterAccessCycles;
  constexpr std::size_t kNone = SIZE_MAX;
  const struct {
    const char* name;
    std::size_t held_at;  // the bus event at which an interrupt holds the driver off
    sim::Cycles held;
    unsigned stretch_after;  // the device's byte after which it holds SCL low
    sim::Cycles stretch;
    status_t status;
  } cases[] = {
      {"punctual", kNone, 0, 0, 0, kStatus_Success},
      {"driver held 10 bits at the register byte: the run ends meanwhile", 2, 10 * kBit, 0, 0, kStatus_Success},
      {"driver held 7 bits at the address: its ACK of byte 1 in time", 4, 7 * kBit, 0, 0, kStatus_Success},
      {"driver held 8.5 bits at the address: its ACK of byte 1 too late", 4, 17 * kBit / 2, 0, 0,
       kStatus_FLEXIO_I2C_Timeout},
      {"driver held 10 bits at the address: byte 2 goes unqueued", 4, 10 * kBit, 0, 0, kStatus_FLEXIO_I2C_Timeout},
      {"driver held 8.5 bits at byte 4: its NACK of byte 5 too late", 8, 17 * kBit / 2, 0, 0,
       kStatus_FLEXIO_I2C_Timeout},
      {"driver held 20 bits at byte 5: the run ends meanwhile", 9, 20 * kBit, 0, 0, kStatus_Success},
      {"SCL held 10 bits after the address", kNone, 0, 0, 10 * kBit, kStatus_Success},
      {"SCL held half a wait after the register byte", kNone, 0, 1, kWait / 2, kStatus_Success},
      {"SCL held twice a wait after the register byte", kNone, 0, 1, 2 * kWait, kStatus_FLEXIO_I2C_Timeout},
      {"SCL held for good after the read address", kNone, 0, 2, sim::kNever, kStatus_FLEXIO_I2C_Timeout},
      {"SCL held for good after byte 3", kNone, 0, 5, sim::kNever, kStatus_FLEXIO_I2C_Timeout},
  };
  std::vector<std::uint8_t> bytes;
  for (std::uint8_t reg = kFirstRegister; reg < kFirstRegister + 5; ++reg) bytes.push_back(RegisterFile::value(reg));
  ASSERT_EQ(init(), kStatus_Success);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    device = RegisterFile{};
    device.hold_after = c.stretch_after;
    device.hold = c.stretch;
    hold_off_at = c.held_at;
    g_holdOff = c.held;
    std::fill(std::begin(buffer), std::end(buffer), 0xEE);
    events.clear();
    ASSERT_EQ(read_touch(RegisterFile::kAddress), c.status);
    if (c.status == kStatus_Success) {
      EXPECT_EQ(std::vector<std::uint8_t>(std::begin(buffer), std::end(buffer)), bytes);
      EXPECT_EQ(sequence(), register_read(bytes, RegisterFile::kAddress));
      continue;
    }
    // Nothing stored, the bus released, no flag left over.
    for (const std::uint8_t byte : buffer) EXPECT_EQ(byte, 0xEE);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, Kind::Stop);
    EXPECT_EQ(FLEXIO2->SHIFTERR.read(), 0u);
    EXPECT_EQ(FLEXIO2->TIMSTAT.read(), 0u);
    EXPECT_EQ(FLEXIO2->SHIFTSTAT.read(), 1u);  // the transmit buffer empty, nothing received

    // The next read, undisturbed, begins with a plain START and completes.
    hold_off_at = kNone;
    device = RegisterFile{};
    events.clear();
    board.machine().scheduler().advance(sim::cycles_from_us(100));
    ASSERT_EQ(read_touch(RegisterFile::kAddress), kStatus_Success);
    EXPECT_EQ(std::vector<std::uint8_t>(std::begin(buffer), std::end(buffer)), bytes);
    EXPECT_EQ(sequence(), register_read(bytes, RegisterFile::kAddress));
  }
}

}  // namespace
