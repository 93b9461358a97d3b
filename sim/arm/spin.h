// Spins: code that only reads memory, compares and branches back to where it started. With no
// event on the way nothing changes what such a loop reads, so once one pass ends with the
// registers and flags it started with, every later pass repeats it, and the core can let the
// passes up to the next event go by in one step, charging what they would cost.
//
// Recognised by decoding, conservatively: a pass is at most kMaxSpinInstructions 16-bit Thumb
// instructions out of LDR, LDRB and LDRH with an immediate offset (no write-back), LDR from the
// literal pool or the stack, CMP, CMN, TST, NOP, B, B<cond>, CBZ and CBNZ, outside an IT block,
// each load an aligned one from memory (never from a peripheral's or the core's registers).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "cpu/memory_map.h"

namespace sim {

inline constexpr std::uint32_t kMaxSpinInstructions = 16;

// What a pass reads from the core: r0-r15 (r15 unused) and the xPSR.
struct SpinRegisters {
  std::array<std::uint32_t, 16> r;
  std::uint32_t xpsr;
};

struct Spin {
  struct Range {
    std::uint32_t address;
    std::uint32_t bytes;
  };
  std::uint32_t instructions = 0;  // of one pass
  // The pass's code as straight runs, in the order it runs them, and its loads in order.
  std::array<Range, kMaxSpinInstructions> code{};
  std::uint32_t code_runs = 0;
  std::array<Range, kMaxSpinInstructions> loads{};
  std::uint32_t load_count = 0;
};

// Whether some path of such instructions leads from `head` back to it, whatever the registers
// hold: code where no spin can start is told apart once.
bool may_spin(const MemoryMap& memory, std::uint32_t head);

// One pass from `head` with the core in `state`, reading `memory` (which holds the chip's
// memories at their addresses): the spin, if the pass comes back to `head` and leaves the
// registers and flags as they were.
std::optional<Spin> spin_pass(const MemoryMap& memory, std::uint32_t head, const SpinRegisters& state);

}  // namespace sim
