// Helpers for driving the chip's models over the bus, as the firmware's register accesses do.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cpu/memory_map.h"
#include "models/board.h"

namespace models_test {

std::uint32_t read32(sim::Board& board, std::uint32_t address);
void write32(sim::Board& board, std::uint32_t address, std::uint32_t value);
// One read-modify-write of the bits in `mask`.
void modify32(sim::Board& board, std::uint32_t address, std::uint32_t mask, std::uint32_t value);
// Reads `address` again and again, as a polling loop does, until (value & mask) == want. Returns
// the cycle of the read that saw it, or sim::kNever once `limit` cycles have passed.
sim::Cycles poll(sim::Board& board, std::uint32_t address, std::uint32_t mask, std::uint32_t want,
                 sim::Cycles limit);

inline constexpr std::uint32_t kSemc = 0x402F0000u;
inline constexpr std::uint32_t kSemcIntr = kSemc + 0x3C;
inline constexpr std::uint32_t kIpCmdDone = 1u << 0, kIpCmdErr = 1u << 1;
inline constexpr std::uint16_t kPrechargeAll = 0xF, kAutoRefresh = 0xC, kModeSet = 0xA;

// Whether interrupt line `irq` is high, as the NVIC sees it: clearing the pending bit of a line
// that is still high pends it again.
bool line_high(sim::Board& board, int irq);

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

// A fresh board per test; fault reports are collected instead of ending the run.
class ModelTest : public ::testing::Test {
 protected:
  ModelTest() {
    board.machine().set_fault_handler([this](const std::string& report) { faults.push_back(report); });
  }
  std::uint32_t read(std::uint32_t address) { return read32(board, address); }
  void write(std::uint32_t address, std::uint32_t value) { write32(board, address, value); }
  void modify(std::uint32_t address, std::uint32_t mask, std::uint32_t value) {
    modify32(board, address, mask, value);
  }
  sim::Cycles poll(std::uint32_t address, std::uint32_t mask, std::uint32_t want, sim::Cycles limit) {
    return models_test::poll(board, address, mask, want, limit);
  }
  sim::Cycles now() { return board.machine().now(); }
  void advance(sim::Cycles cycles) { board.machine().scheduler().advance(cycles); }

  sim::Board board;
  std::vector<std::string> faults;
};

}  // namespace models_test
