/*
 * Shared board helpers that drive the simulated chip through its bus accessors: polling a register
 * until masked bits match, sampling an interrupt line through the NVIC, issuing SEMC IP commands,
 * setting up the SDRAM controller, and putting the board on the host memory map.
 */
#include "support/board_fixture.h"

namespace board_fixture {

sim::Cycles poll(sim::Board& board, std::uint32_t address, std::uint32_t mask, std::uint32_t want,
                 sim::Cycles limit) {
  const sim::Cycles end = board.machine().now() + limit;
  while (board.machine().now() < end) {
    // The loop can only end if reads move now() on; at is taken before the read, so the cycle
    // returned is the one at which the matching read started.
    const sim::Cycles at = board.machine().now();
    if ((read32(board, address) & mask) == want) return at;
  }
  return sim::kNever;
}

bool line_high(sim::Board& board, int irq) {
  sim::Cpu& cpu = board.machine().cpu();
  // A pending bit left by a line that has since gone low is cleared by this call and stays
  // cleared.
  cpu.clear_pending(sim::kFirstIrq + irq);
  return cpu.pending(sim::kFirstIrq + irq);
}

std::uint32_t ip_command(sim::Board& board, std::uint16_t command, std::uint32_t address, std::uint32_t data) {
  write32(board, kSemc + 0x90, address);  // IPCR0
  write32(board, kSemc + 0xA0, data);     // IPTXDAT
  // The key in the upper half lets the command through; IPCR0 and IPTXDAT are written before it.
  write32(board, kSemc + 0x9C, 0xA55A0000u | command);
  poll(board, kSemcIntr, kIpCmdDone, kIpCmdDone, sim::cycles_from_us(10));
  // The poll's result is not checked: if DONE never comes within 10 µs, the caller sees that in
  // the returned bits.
  const std::uint32_t intr = read32(board, kSemcIntr);
  // Clearing both DONE and ERR keeps the next command's poll from seeing this one's flags.
  write32(board, kSemcIntr, kIpCmdDone | kIpCmdErr);
  return intr;
}

void configure_sdram_controller(sim::Board& board) {
  modify32(board, kSemc + 0x00, 1u << 1, 0);                        // MCR.MDIS = 0
  write32(board, kSemc + 0x10, 0x80000000u | 13u << 1 | 1u);        // BR0: 32 MB, valid
  write32(board, kSemc + 0x40, 1u | 3u << 4 | 3u << 8 | 3u << 10);  // SDRAMCR0
}

void enable_auto_refresh(sim::Board& board) { modify32(board, kSemc + 0x4C, 1u, 1u); }

void map_memory(sim::Board& board, sim::MemoryMap& memory) {
  std::string error;
  // ASSERT_TRUE returns from this function on failure, so the trap and the connection are skipped.
  ASSERT_TRUE(memory.map(error)) << error;
  memory.install_fault_trap();
  board.connect_memory(memory);
}

}  // namespace board_fixture
