#include "drivers/fsl_flexio_i2c_master.h"

#include "drivers/fsl_clock.h"
#include "drivers/fw_assert.h"

namespace {

// The SCL timer's compare holds (words x 18 + 1) in 8 bits: two edges for each of 9 bits.
constexpr std::size_t kMaxWords = 14;
constexpr std::size_t kMaxSubaddressBytes = 4;

// The transmit shifter's stop bit is the master's ACK slot.
constexpr std::uint32_t kAckSlotLow = 2;       // acknowledges a byte read
constexpr std::uint32_t kAckSlotReleased = 3;  // lets the device acknowledge, or NACKs the last byte read
// The SCL timer's stop bit on disable is the STOP at the end of its run; without it the master
// keeps the bus and the next run begins with a repeated START.
constexpr std::uint32_t kStopOnDisable = 2;
constexpr std::uint32_t kNoStop = 0;

// While the bus runs, some flag sets at least once a word, so a wait that outlasts a word with
// its start and stop bits has lost its flag. The wait counts polls, not time: each poll is at
// least one register read, and a module clock is taken to last at most kPollsPerClock of them.
constexpr std::uint32_t kWaitBits = 11;
constexpr std::uint32_t kPollsPerClock = 64;

// The module's shifters and timers as one bus master.
struct Master {
  FLEXIO_Type* flexio;
  std::uint8_t tx, rx, scl;
  std::uint32_t polls;  // the most one wait may take

  std::uint32_t tx_bit() const { return 1u << tx; }
  std::uint32_t rx_bit() const { return 1u << rx; }
  std::uint32_t scl_bit() const { return 1u << scl; }
};

clock_ip_name_t clock_gate(const FLEXIO_Type* flexio) {
  const auto address = reinterpret_cast<std::uintptr_t>(flexio);
  FW_ASSERT(address == FLEXIO1_BASE || address == FLEXIO2_BASE);
  return address == FLEXIO1_BASE ? kCLOCK_Flexio1 : kCLOCK_Flexio2;
}

// A bit lasts 2 x (divider + 1) module clocks.
std::uint32_t wait_polls(const FLEXIO_Type* flexio, std::uint8_t scl) {
  const std::uint32_t divider = flexio->TIMCMP[scl] & 0xFFu;
  return kWaitBits * 2u * (divider + 1u) * kPollsPerClock;
}

bool wait_for(const Master& m, const reg32& flags, std::uint32_t bit) {
  for (std::uint32_t poll = 0; poll < m.polls; ++poll) {
    if ((flags & bit) != 0u) return true;
  }
  return false;
}

// Queues the next word; the master shifts bytes out MSB first from the buffer's bit 0.
bool put(const Master& m, std::uint8_t byte) {
  if (!wait_for(m, m.flexio->SHIFTSTAT, m.tx_bit())) return false;
  m.flexio->SHIFTBUFBBS[m.tx] = byte;
  return true;
}

// The byte of the word that ended last: the receive shifter fills its buffer from the top.
bool take(const Master& m, std::uint8_t& byte) {
  if (!wait_for(m, m.flexio->SHIFTSTAT, m.rx_bit())) return false;
  byte = static_cast<std::uint8_t>(m.flexio->SHIFTBUFBIS[m.rx]);
  return true;
}

// A word began before the driver had queued it, so the one before went out again.
bool underrun(const Master& m) { return (m.flexio->SHIFTERR & m.tx_bit()) != 0u; }

// An ACK slot that read high is a receive error, and so is a byte received over one not yet read.
bool not_acknowledged(const Master& m) { return (m.flexio->SHIFTERR & m.rx_bit()) != 0u; }

void set_ack_slot(const Master& m, std::uint32_t stop_bit) {
  reg32& cfg = m.flexio->SHIFTCFG[m.tx];
  cfg = (cfg & ~FLEXIO_SHIFTCFG_SSTOP_MASK) | FLEXIO_SHIFTCFG_SSTOP(stop_bit);
}

// The next run of the SCL timer: its length in words and how it ends.
void set_run(const Master& m, std::size_t words, std::uint32_t stop) {
  reg32& cfg = m.flexio->TIMCFG[m.scl];
  cfg = (cfg & ~FLEXIO_TIMCFG_TSTOP_MASK) | FLEXIO_TIMCFG_TSTOP(stop);
  reg32& cmp = m.flexio->TIMCMP[m.scl];
  cmp = FLEXIO_TIMCMP_CMP(static_cast<std::uint32_t>(words * 18u + 1u) << 8 | (cmp & 0xFFu));
}

bool wait_end_of_run(const Master& m) {
  if (!wait_for(m, m.flexio->TIMSTAT, m.scl_bit())) return false;
  m.flexio->TIMSTAT = m.scl_bit();
  return true;
}

// A received byte nobody took, and the error and timer flags of an earlier transfer.
void clear_leftovers(const Master& m) {
  if ((m.flexio->SHIFTSTAT & m.rx_bit()) != 0u) static_cast<void>(m.flexio->SHIFTBUF[m.rx].read());
  m.flexio->SHIFTERR = m.tx_bit() | m.rx_bit();
  m.flexio->TIMSTAT = m.scl_bit();
}

// Ends the run at once and leaves the master idle: switching the SCL timer off releases SCL, then
// switching the transmit shifter off releases SDA, which the devices take as a STOP. A byte still
// waiting in the transmit buffer goes with the shifter, so switching both back on starts nothing.
void end_run(const Master& m) {
  reg32& timctl = m.flexio->TIMCTL[m.scl];
  reg32& shiftctl = m.flexio->SHIFTCTL[m.tx];
  const std::uint32_t timer = timctl;
  const std::uint32_t shifter = shiftctl;
  timctl = timer & ~FLEXIO_TIMCTL_TIMOD_MASK;
  shiftctl = shifter & ~FLEXIO_SHIFTCTL_SMOD_MASK;
  shiftctl = shifter;
  timctl = timer;
  clear_leftovers(m);
  set_ack_slot(m, kAckSlotReleased);
}

// One run that writes: the address word, then the rest. Each word is queued while the one before
// it is on the line, and each one's ACK is checked when it has gone out.
status_t send(const Master& m, const std::uint8_t* head, std::size_t head_size, const std::uint8_t* data,
              std::size_t data_size) {
  const std::size_t words = head_size + data_size;
  for (std::size_t word = 0; word <= words; ++word) {
    if (word < words && !put(m, word < head_size ? head[word] : data[word - head_size])) {
      return kStatus_FLEXIO_I2C_Timeout;
    }
    if (word == 0) continue;
    std::uint8_t line = 0;
    if (!take(m, line) || underrun(m)) return kStatus_FLEXIO_I2C_Timeout;
    if (not_acknowledged(m)) return kStatus_FLEXIO_I2C_Nak;
  }
  if (!wait_end_of_run(m)) return kStatus_FLEXIO_I2C_Timeout;
  return kStatus_Success;
}

// One run that reads: the address word, then `size` bytes from the device, the last one NACKed.
status_t receive(const Master& m, std::uint8_t address_word, std::uint8_t* data, std::size_t size) {
  set_ack_slot(m, kAckSlotReleased);
  if (!put(m, address_word)) return kStatus_FLEXIO_I2C_Timeout;
  for (std::size_t word = 0; word <= size; ++word) {
    if (word < size && !put(m, 0xFFu)) return kStatus_FLEXIO_I2C_Timeout;  // SDA released for the device's byte
    std::uint8_t byte = 0;
    if (!take(m, byte) || underrun(m)) return kStatus_FLEXIO_I2C_Timeout;
    const bool slot_high = not_acknowledged(m);
    if (word == 0) {
      if (slot_high) return kStatus_FLEXIO_I2C_Nak;
    } else {
      // The master ACKs every byte but the last: a slot that says otherwise was set too late.
      if (slot_high != (word == size)) return kStatus_FLEXIO_I2C_Timeout;
      data[word - 1] = byte;
    }
    // Byte `word` is on the line now; its ACK slot comes at its end.
    if (word < size) set_ack_slot(m, word + 1 == size ? kAckSlotReleased : kAckSlotLow);
  }
  m.flexio->SHIFTERR = m.rx_bit();  // the master's own NACK of the last byte
  if (!wait_end_of_run(m)) return kStatus_FLEXIO_I2C_Timeout;
  return kStatus_Success;
}

}  // namespace

status_t FLEXIO_I2C_MasterInit(const FLEXIO_I2C_Type* base, const flexio_i2c_master_config_t* masterConfig,
                               std::uint32_t srcClock_Hz) {
  FW_ASSERT(base != nullptr && masterConfig != nullptr);
  FW_ASSERT(base->shifterIndex[0] < 4u && base->shifterIndex[1] < 4u);
  FW_ASSERT(base->timerIndex[0] < 4u && base->timerIndex[1] < 4u);
  FW_ASSERT(base->SDAPinIndex < 32u && base->SCLPinIndex < 32u);

  // SCL changes level every divider + 1 module clocks.
  const std::uint32_t rate = masterConfig->baudRate_Bps;
  const std::uint32_t half_bit = rate == 0u ? 0u : srcClock_Hz / rate / 2u;
  if (half_bit == 0u || half_bit - 1u > 0xFFu) return kStatus_InvalidArgument;
  const std::uint32_t divider = half_bit - 1u;

  FLEXIO_Type* flexio = base->flexioBase;
  const std::uint32_t tx = base->shifterIndex[0], rx = base->shifterIndex[1];
  const std::uint32_t scl = base->timerIndex[0], bits = base->timerIndex[1];
  const std::uint32_t sda_pin = base->SDAPinIndex, scl_pin = base->SCLPinIndex;
  CLOCK_EnableClock(clock_gate(flexio));

  // SDA out: a start bit 0 under a high SCL is the START; the stop bit is the ACK slot.
  flexio->SHIFTCFG[tx] = FLEXIO_SHIFTCFG_SSTART(2) | FLEXIO_SHIFTCFG_SSTOP(kAckSlotReleased);
  flexio->SHIFTCTL[tx] = FLEXIO_SHIFTCTL_TIMSEL(bits) | FLEXIO_SHIFTCTL_PINCFG(1) | FLEXIO_SHIFTCTL_PINSEL(sda_pin) |
                         FLEXIO_SHIFTCTL_PINPOL(1) | FLEXIO_SHIFTCTL_SMOD(2);
  // SDA in, sampled on the falling edge; an ACK slot that is not 0 is an error.
  flexio->SHIFTCFG[rx] = FLEXIO_SHIFTCFG_SSTOP(2);
  flexio->SHIFTCTL[rx] = FLEXIO_SHIFTCTL_TIMSEL(bits) | FLEXIO_SHIFTCTL_TIMPOL(1) | FLEXIO_SHIFTCTL_PINSEL(sda_pin) |
                         FLEXIO_SHIFTCTL_SMOD(1);
  // SCL runs while the transmit buffer holds data, until the compare ends the transfer.
  flexio->TIMCFG[scl] = FLEXIO_TIMCFG_TIMOUT(1) | FLEXIO_TIMCFG_TIMRST(2) | FLEXIO_TIMCFG_TIMDIS(2) |
                        FLEXIO_TIMCFG_TIMENA(2) | FLEXIO_TIMCFG_TSTOP(kStopOnDisable) | FLEXIO_TIMCFG_TSTART(1);
  flexio->TIMCMP[scl] = FLEXIO_TIMCMP_CMP(divider);
  flexio->TIMCTL[scl] = FLEXIO_TIMCTL_TRGSEL(4u * tx + 1u) | FLEXIO_TIMCTL_TRGPOL(1) | FLEXIO_TIMCTL_TRGSRC(1) |
                        FLEXIO_TIMCTL_PINCFG(1) | FLEXIO_TIMCTL_PINSEL(scl_pin) | FLEXIO_TIMCTL_TIMOD(1);
  // The bit counter follows the SCL timer and counts the SCL pin's edges: 8 bits a word.
  flexio->TIMCFG[bits] = FLEXIO_TIMCFG_TIMDEC(2) | FLEXIO_TIMCFG_TIMDIS(1) | FLEXIO_TIMCFG_TIMENA(1) |
                         FLEXIO_TIMCFG_TSTOP(1) | FLEXIO_TIMCFG_TSTART(1);
  flexio->TIMCMP[bits] = FLEXIO_TIMCMP_CMP(8u * 2u - 1u);
  flexio->TIMCTL[bits] = FLEXIO_TIMCTL_PINSEL(scl_pin) | FLEXIO_TIMCTL_PINPOL(1) | FLEXIO_TIMCTL_TIMOD(3);

  flexio->CTRL = FLEXIO_CTRL_FLEXEN(masterConfig->enableMaster) | FLEXIO_CTRL_FASTACC(masterConfig->enableFastAccess) |
                 FLEXIO_CTRL_DBGE(masterConfig->enableInDebug) | FLEXIO_CTRL_DOZEN(!masterConfig->enableInDoze);
  return kStatus_Success;
}

status_t FLEXIO_I2C_MasterTransferBlocking(const FLEXIO_I2C_Type* base, const flexio_i2c_master_transfer_t* xfer) {
  FW_ASSERT(base != nullptr && xfer != nullptr);
  FW_ASSERT(xfer->slaveAddress < 0x80u && xfer->subaddressSize <= kMaxSubaddressBytes);
  FW_ASSERT(xfer->dataSize == 0u || xfer->data != nullptr);
  FLEXIO_Type* flexio = base->flexioBase;
  const std::uint8_t scl = base->timerIndex[0];
  const Master m{flexio, base->shifterIndex[0], base->shifterIndex[1], scl, wait_polls(flexio, scl)};
  const bool read = xfer->direction == kFLEXIO_I2C_Read;
  const std::size_t data_size = xfer->dataSize;

  // The address word with the write bit, then the register address.
  std::uint8_t head[1 + kMaxSubaddressBytes];
  const std::size_t head_size = 1u + xfer->subaddressSize;
  head[0] = static_cast<std::uint8_t>(xfer->slaveAddress << 1);
  for (std::size_t i = 1; i < head_size; ++i) {
    head[i] = static_cast<std::uint8_t>(xfer->subaddress >> (8u * (head_size - 1u - i)));
  }
  if (read ? data_size + 1u > kMaxWords : head_size + data_size > kMaxWords) return kStatus_InvalidArgument;

  clear_leftovers(m);
  status_t status = kStatus_Success;
  if (!read || head_size > 1u) {
    set_run(m, read ? head_size : head_size + data_size, read ? kNoStop : kStopOnDisable);
    status = send(m, head, head_size, xfer->data, read ? 0u : data_size);
  }
  std::uint8_t received[kMaxWords - 1];
  if (status == kStatus_Success && read) {
    set_run(m, data_size + 1u, kStopOnDisable);
    status = receive(m, static_cast<std::uint8_t>(xfer->slaveAddress << 1 | 1u), received, data_size);
  }
  if (status != kStatus_Success) {
    end_run(m);
    return status;
  }
  if (read) {
    for (std::size_t i = 0; i < data_size; ++i) xfer->data[i] = received[i];
  }
  return kStatus_Success;
}
