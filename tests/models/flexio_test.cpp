// FlexIO2's registers: fixed identification, the views of a shifter buffer, status flags that
// clear by writing 1, the interrupt line, the software reset, and the report of a use that is not
// modelled; the I2C master's timing against the module clock, its ACK slot and a device that holds
// SCL low. (The I2C master's transfers are tested with its driver.)
#include <vector>

#include "support/board_fixture.h"

namespace {

constexpr std::uint32_t kFlexio2 = 0x401B0000u;
constexpr std::uint32_t VERID = 0x000, PARAM = 0x004, CTRL = 0x008, SHIFTSTAT = 0x010, TIMSTAT = 0x018,
                        SHIFTSIEN = 0x020, SHIFTCTL = 0x080, SHIFTCFG = 0x100, SHIFTBUF = 0x200, SHIFTBUFBBS = 0x380,
                        TIMCTL = 0x400, TIMCFG = 0x480, TIMCMP = 0x500;
constexpr int kFlexio2Irq = 91;
constexpr std::uint32_t kTransmit = 2;
constexpr std::uint32_t kCscmr2 = 0x400FC020u, kCs1cdr = 0x400FC028u;

using FlexioTest = board_fixture::ModelTest;
using Kind = sim::I2cEvent::Kind;

// A device at 0x50 that acknowledges everything, sends 0x5A, and may hold SCL low after one of the
// bytes it takes part in.
class Device : public sim::I2cSlave {
 public:
  std::uint8_t address() const override { return 0x50; }
  bool addressed(bool) override { return true; }
  bool written(std::uint8_t) override { return true; }
  std::uint8_t read() override { return 0x5A; }
  sim::Cycles holds_clock() override { return bytes_++ == hold_after ? hold : 0; }

  unsigned hold_after = 0;  // the device's bytes before the one it holds SCL after
  sim::Cycles hold = 0;

 private:
  unsigned bytes_ = 0;
};

// FLEXIO2 as the touch bus's I2C master (SDA pin 29, SCL pin 28) with `device` on its bus, the
// module clocked from PLL3's 480 MHz divided by (pred + 1) x (podf + 1).
class FlexioI2cModelTest : public FlexioTest {
 protected:
  FlexioI2cModelTest() {
    board.flexio2().connect_i2c(29, 28, device);
    board.flexio2().on_i2c_event([this](const sim::I2cEvent& e) { events.push_back(e); });
    set_up_master();
  }

  void set_up_master() {
    write(kFlexio2 + SHIFTCFG, 0x32);  // start bit 0, ACK slot released
    write(kFlexio2 + SHIFTCTL, 0x01011D82u);
    write(kFlexio2 + SHIFTCFG + 4, 0x20);
    write(kFlexio2 + SHIFTCTL + 4, 0x01801D01u);
    write(kFlexio2 + TIMCFG, 0x01022222u);  // STOP at the end of each run
    write(kFlexio2 + TIMCTL, 0x01C11C01u);
    write(kFlexio2 + TIMCFG + 4, 0x00201112u);
    write(kFlexio2 + TIMCMP + 4, 0x0F);
    write(kFlexio2 + TIMCTL + 4, 0x00001C83u);
    write(kFlexio2 + CTRL, 1);
  }

  void set_clock(std::uint32_t pred, std::uint32_t podf) {
    modify(kCscmr2, 3u << 19, 3u << 19);
    modify(kCs1cdr, 7u << 9 | 7u << 25, pred << 9 | podf << 25);
  }
  void set_run(unsigned words, std::uint32_t divider) { write(kFlexio2 + TIMCMP, (words * 18 + 1) << 8 | divider); }
  // Writes the transmit buffer with the access at cycle `at`.
  void put_at(sim::Cycles at, std::uint8_t byte) {
    advance(at - now());
    write(kFlexio2 + SHIFTBUFBBS, byte);
  }
  // At 40 MHz with a bit of 4 module clocks (60 core clocks), a run of two words that begins at
  // the edge `start`: the address word, then `data`, queued as the run begins.
  void two_words_at(sim::Cycles start, std::uint8_t address_word, std::uint8_t data) {
    set_clock(1, 5);
    set_run(2, 1);
    events.clear();
    put_at(start - 1, address_word);
    put_at(start, data);
  }
  const sim::I2cEvent* find(Kind kind) const {
    for (const sim::I2cEvent& e : events) {
      if (e.kind == kind) return &e;
    }
    return nullptr;
  }

  Device device;
  std::vector<sim::I2cEvent> events;
};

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
  EXPECT_TRUE(board_fixture::line_high(board, kFlexio2Irq));
  write(kFlexio2 + SHIFTSTAT, 1u << 0);  // another flag: no change
  EXPECT_EQ(read(kFlexio2 + SHIFTSTAT), 1u << 1);
  write(kFlexio2 + SHIFTSTAT, 1u << 1);
  EXPECT_EQ(read(kFlexio2 + SHIFTSTAT), 0u);
  EXPECT_FALSE(board_fixture::line_high(board, kFlexio2Irq));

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

TEST_F(FlexioI2cModelTest, MasterIsRecognisedFromEachFieldOfItsSetUp) {
  // One register of the set-up changed at a time. Data for a transmit shifter that is no I2C
  // master's is reported and starts nothing; a master's run ends in a STOP only with a stop bit
  // on disable.
  const struct {
    const char* name;
    std::uint32_t offset, value;
    bool master, stop;
  } cases[] = {
      {"as set up: a stop bit on disable (TSTOP 2)", TIMCFG, 0x01022222u, true, true},
      {"stop bits on compare and on disable (TSTOP 3)", TIMCFG, 0x01022232u, true, true},
      {"a stop bit on compare only (TSTOP 1): the bus kept", TIMCFG, 0x01022212u, true, false},
      {"no stop bit (TSTOP 0): the bus kept", TIMCFG, 0x01022202u, true, false},
      {"SCL timer triggered active high", TIMCTL, 0x01411C01u, false, false},
      {"SCL timer triggered from outside", TIMCTL, 0x01811C01u, false, false},
      {"SCL timer triggered by timer 0's output", TIMCTL, 0x03C11C01u, false, false},
      {"SCL timer triggered by the receiver's flag", TIMCTL, 0x05C11C01u, false, false},
      {"SCL timer triggered by the flag of a fifth shifter", TIMCTL, 0x11C11C01u, false, false},
      {"SCL timer a 16-bit counter", TIMCTL, 0x01C11C03u, false, false},
      {"bit counter counting the trigger (TIMDEC 1)", TIMCFG + 4, 0x00101112u, false, false},
      {"bit counter counting the trigger (TIMDEC 3)", TIMCFG + 4, 0x00301112u, false, false},
      {"bit counter comparing at 14", TIMCMP + 4, 0x0Eu, false, false},
      {"bit counter comparing at 16", TIMCMP + 4, 0x10u, false, false},
      {"bit counter on the SDA pin", TIMCTL + 4, 0x00001D83u, false, false},
      {"bit counter in baud mode", TIMCTL + 4, 0x00001C81u, false, false},
      {"receiver on the SCL pin", SHIFTCTL + 4, 0x01801C01u, false, false},
      {"receiver clocked by the SCL timer", SHIFTCTL + 4, 0x00801D01u, false, false},
      {"receiver a transmitter", SHIFTCTL + 4, 0x01801D02u, false, false},
      {"transmitter clocked by the SCL timer", SHIFTCTL, 0x00011D82u, false, false},
  };
  set_clock(1, 5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write(kFlexio2 + CTRL, 1u << 1);  // SWRST
    write(kFlexio2 + CTRL, 0);
    set_up_master();
    write(kFlexio2 + c.offset, c.value);
    set_run(1, 0);
    events.clear();
    faults.clear();
    write(kFlexio2 + SHIFTBUFBBS, 0xA0);
    advance(1000);
    EXPECT_EQ(find(Kind::Start) != nullptr, c.master);
    EXPECT_EQ(find(Kind::Stop) != nullptr, c.stop);
    if (c.master) {
      EXPECT_TRUE(faults.empty());
    } else {
      ASSERT_EQ(faults.size(), 1u);
      EXPECT_NE(faults[0].find("belongs to no I2C master"), std::string::npos) << faults[0];
    }
  }
}

TEST_F(FlexioI2cModelTest, RunBeginsAtTheModuleClockEdgeAfterItsTrigger) {
  // Edges fall every 15 core clocks at 40 MHz, every 8.75 at 480 / 7 MHz, counted from cycle 0;
  // each base is an edge of both. One address word with a bit of 2 module clocks: it ends 20
  // module clocks after the START.
  const struct {
    const char* name;
    std::uint32_t pred, podf;
    sim::Cycles write_at, start_at, address_at;  // from the base
  } cases[] = {
      {"40 MHz, the clock before an edge", 1, 5, 14, 15, 315},
      {"40 MHz, on an edge: the next one", 1, 5, 15, 30, 330},
      {"40 MHz, the clock after an edge", 1, 5, 16, 30, 330},
      {"8.75 clocks: an edge at 8.75 acts at 9", 0, 6, 8, 9, 184},
      {"8.75 clocks: a write at 9 waits for 17.5", 0, 6, 9, 18, 193},
      {"8.75 clocks: a whole edge at 35", 0, 6, 34, 35, 210},
      {"8.75 clocks: on the whole edge: the next one, 43.75", 0, 6, 35, 44, 219},
  };
  set_run(1, 0);
  sim::Cycles base = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    base += 105 * 100;
    set_clock(c.pred, c.podf);
    events.clear();
    put_at(base + c.write_at, 0xA0);
    advance(base + 1000 - now());
    const sim::I2cEvent* start = find(Kind::Start);
    const sim::I2cEvent* address = find(Kind::Address);
    ASSERT_TRUE(start != nullptr && address != nullptr);
    EXPECT_EQ(start->cycle - base, c.start_at);
    EXPECT_EQ(address->cycle - base, c.address_at);
    EXPECT_EQ(address->byte, 0xA0);
    EXPECT_TRUE(find(Kind::Stop) != nullptr);
  }
  EXPECT_TRUE(faults.empty());
}

TEST_F(FlexioI2cModelTest, MasterAckIsTheStopBitAsTheSlotBegins) {
  // The START at the base, the address word's end at 600, the data word's ACK slot from 1080 to
  // its end at 1140.
  constexpr sim::Cycles kSlot = 1080;
  const struct {
    const char* name;
    sim::Cycles set_at;  // from the base: SSTOP 2, the master drives the slot low
    bool ack;
  } cases[] = {
      {"during the data bits", 700, true},
      {"one clock before the slot", kSlot - 1, true},
      {"as the slot begins", kSlot, false},
      {"half-way through the slot", kSlot + 30, false},
  };
  sim::Cycles base = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    base += 15 * 1000;
    write(kFlexio2 + SHIFTCFG, 0x32);
    two_words_at(base, 0xA1, 0xFF);  // read from 0x50, SDA released for its byte
    advance(base + c.set_at - now());
    write(kFlexio2 + SHIFTCFG, 0x22);
    advance(base + 2000 - now());
    const sim::I2cEvent* data = find(Kind::Data);
    ASSERT_TRUE(data != nullptr);
    EXPECT_EQ(data->cycle - base, kSlot + 60);
    EXPECT_EQ(data->byte, 0x5A);
    EXPECT_EQ(data->ack, c.ack);
  }
  EXPECT_TRUE(faults.empty());
}

TEST_F(FlexioI2cModelTest, DeviceHoldingSclDelaysTheRestOfTheRun) {
  // The address word ends at 600 from the START. SCL released at
  // 600 + hold; the data word begins at the first edge after that and ends 9 bits later, the
  // STOP one bit after it.
  const struct {
    const char* name;
    sim::Cycles hold, data_at;
  } cases[] = {
      {"not held", 0, 1140},
      {"held one clock", 1, 600 + 15 + 540},
      {"released the clock before an edge", 14, 600 + 15 + 540},
      {"released on an edge: the next one", 15, 600 + 30 + 540},
      {"held 4 bits", 240, 600 + 255 + 540},
  };
  sim::Cycles base = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    base += 15 * 1000;
    device = Device{};
    device.hold = c.hold;
    two_words_at(base, 0xA0, 0x11);  // write to 0x50
    advance(base + 3000 - now());
    const std::vector<sim::I2cEvent> expected = {{base, Kind::Start},
                                                 {base + 600, Kind::Address, 0xA0, true},
                                                 {base + c.data_at, Kind::Data, 0x11, true},
                                                 {base + c.data_at + 60, Kind::Stop}};
    EXPECT_EQ(events, expected);
  }

  // Held for good: no more words, no end of the run, until the SCL timer is switched off.
  device = Device{};
  device.hold = sim::kNever;
  write(kFlexio2 + TIMSTAT, 1);
  base += 15 * 1000;
  two_words_at(base, 0xA0, 0x11);
  advance(sim::cycles_from_ms(1));
  EXPECT_EQ(events.size(), 2u);
  EXPECT_EQ(read(kFlexio2 + TIMSTAT), 0u);
  write(kFlexio2 + TIMCTL, 0);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[2].kind, Kind::Stop);
  EXPECT_TRUE(faults.empty());
}

// The module clock is read as a run starts; a change of it during the run is reported, one
// between runs is taken by the next.
TEST_F(FlexioI2cModelTest, AClockChangeDuringARunIsReported) {
  set_clock(1, 5);
  set_run(1, 0);
  put_at(15 * 1000, 0xA0);
  advance(100);
  set_clock(1, 2);  // 80 MHz
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("FLEXIO2: the module's clock root changed during an I2C transfer"), std::string::npos)
      << faults[0];

  faults.clear();
  advance(15 * 2000 - now());
  set_clock(1, 5);
  set_clock(1, 2);
  EXPECT_TRUE(faults.empty());
  events.clear();
  put_at(45'001, 0xA0);  // edges every 7.5 cycles: the next one at 45,007.5
  advance(1000);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0].cycle, 45'008u);
  EXPECT_TRUE(faults.empty());
}

}  // namespace
