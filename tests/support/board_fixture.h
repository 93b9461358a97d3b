// A fresh simulated board for each test, driven over the bus as the firmware's register accesses
// drive it: the access log records, a handler table the test fills in stands at VTOR 0, and a
// fault ends the run as it does in the simulator program, unless the test collects the reports
// (ModelTest does). With the helpers that tests of the board's models share.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cpu/memory_map.h"
#include "models/board.h"  // the simulated board; "board.h" alone is the loader's

namespace board_fixture {

inline std::uint32_t read32(sim::Board& board, std::uint32_t address) { return board.machine().read(address, 32); }
inline void write32(sim::Board& board, std::uint32_t address, std::uint32_t value) {
  board.machine().write(address, 32, value);
}
// One read-modify-write of the bits in `mask`.
inline void modify32(sim::Board& board, std::uint32_t address, std::uint32_t mask, std::uint32_t value) {
  write32(board, address, (read32(board, address) & ~mask) | (value & mask));
}
// Reads `address` again and again, as a polling loop does, until (value & mask) == want. Returns
// the cycle of the read that saw it, or sim::kNever once `limit` cycles have passed.
sim::Cycles poll(sim::Board& board, std::uint32_t address, std::uint32_t mask, std::uint32_t want,
                 sim::Cycles limit);
// Whether interrupt line `irq` is high, as the NVIC sees it: clearing the pending bit of a line
// that is still high pends it again.
bool line_high(sim::Board& board, int irq);

inline constexpr std::uint32_t kSemc = 0x402F0000u;
inline constexpr std::uint32_t kSemcIntr = kSemc + 0x3C;
inline constexpr std::uint32_t kIpCmdDone = 1u << 0, kIpCmdErr = 1u << 1;
inline constexpr std::uint16_t kPrechargeAll = 0xF, kAutoRefresh = 0xC, kModeSet = 0xA;

// Issues an SDRAM IP command with the key and waits for IPCMDDONE; returns INTR as it was then,
// and leaves it cleared.
std::uint32_t ip_command(sim::Board& board, std::uint16_t command, std::uint32_t address, std::uint32_t data = 0);
// The board's SDRAM controller registers as the loader leaves them: enabled, chip select 0 at
// 0x80000000 with 32 MB, 16-bit port, burst 8, 9 column bits, CAS latency 3 (auto-refresh off).
void configure_sdram_controller(sim::Board& board);
void enable_auto_refresh(sim::Board& board);

// Puts the board on the chip's memory map, with the fault trap that reports refused accesses (and
// catches the writes the panel's watch of a frame waits for). Only for tests built without
// AddressSanitizer, whose shadow memory covers the map.
void map_memory(sim::Board& board, sim::MemoryMap& memory);

class BoardTest : public ::testing::Test {
 protected:
  BoardTest() {
    machine().log().set_recording(true);
    cpu().register_vector_table(0, handlers_, sim::kExceptionCount, "test program");
  }

  // From now on fault reports gather in `faults` instead of ending the run.
  void collect_faults() {
    machine().set_fault_handler([this](const std::string& report) { faults.push_back(report); });
  }

  sim::Machine& machine() { return board.machine(); }
  sim::Cpu& cpu() { return board.machine().cpu(); }
  sim::CorePeripherals& core() { return board.core(); }
  void set_handler(int exception, sim::Handler handler) { handlers_[exception] = handler; }

  std::uint32_t read(std::uint32_t address) { return read32(board, address); }
  void write(std::uint32_t address, std::uint32_t value) { write32(board, address, value); }
  void modify(std::uint32_t address, std::uint32_t mask, std::uint32_t value) {
    modify32(board, address, mask, value);
  }
  sim::Cycles poll(std::uint32_t address, std::uint32_t mask, std::uint32_t want, sim::Cycles limit) {
    return board_fixture::poll(board, address, mask, want, limit);
  }
  sim::Cycles now() { return machine().now(); }
  void advance(sim::Cycles cycles) { machine().scheduler().advance(cycles); }

  const std::vector<sim::Access>& log() { return machine().log().entries(); }
  void clear_log() { machine().log().clear(); }
  // Position in the log of the first access of `op` to `address` from `from` on, or the log's
  // size if there is none.
  std::size_t find(sim::Op op, std::uint32_t address, std::size_t from = 0) {
    for (std::size_t i = from; i < log().size(); ++i) {
      if (log()[i].op == op && log()[i].address == address) return i;
    }
    return log().size();
  }

  sim::Board board;
  std::vector<std::string> faults;

 private:
  sim::Handler handlers_[sim::kExceptionCount] = {};
};

// A test of the board's models, which looks at the faults they report.
class ModelTest : public BoardTest {
 protected:
  ModelTest() { collect_faults(); }
};

}  // namespace board_fixture
