/*
 * Decodes the 16-bit Thumb instructions a spin may hold and tests loops built from them. may_spin
 * makes a bounded, register-free search of every branch outcome from head, using a fixed stack of
 * paths and a list of seen addresses. spin_pass runs one pass on copies of the registers and
 * flags, reads loads straight from host memory, and records the straight runs of code and the
 * loads it met. Both go through decode, which returns nothing for any halfword outside the set:
 * that ends a path in may_spin and rejects the pass in spin_pass.
 */
#include "arm/spin.h"

#include <cstring>

#include "arm/thumb.h"

namespace sim {

namespace {

constexpr std::uint32_t kPc = 15;
constexpr std::uint32_t kSp = 13;
constexpr std::uint32_t kFlagsShift = 28;  // N, Z, C, V in xPSR bits 31..28
// The xPSR's IT bits, [26:25] and [15:10]; any of them set means execution is inside an IT block,
// where decode's reading of instructions would not hold.
constexpr std::uint32_t kItBits = 0x0600FC00u;

enum class Kind { Load, Compare, CompareNegative, Test, Nop, Branch, BranchIf, BranchIfZero, BranchIfNonZero };

// One decoded instruction; m defaults to kPc so that a comparison built without a register operand
// uses `immediate`.
struct Instruction {
  Kind kind;
  std::uint32_t d = 0;    // a load's destination
  std::uint32_t n = 0;    // a load's base, the first operand of a comparison, CBZ's register
  std::uint32_t m = kPc;  // the second operand of a comparison, or kPc for `immediate`
  std::uint32_t immediate = 0;
  std::uint32_t bytes = 0;  // a load's width
  // The 4-bit condition field of B<cond>.
  std::uint32_t condition = 0;
  // An absolute address, resolved at decode time.
  std::uint32_t target = 0;  // a branch's
};

// Any access other than None counts, so read-only memory qualifies.
bool readable(const MemoryMap& memory, std::uint32_t address, std::uint32_t bytes) {
  return memory.access(address, bytes) != MemoryMap::Access::None;
}

// `bits` must stay below 32, or the shift is undefined; callers use at most 11.
std::uint32_t field(std::uint32_t halfword, unsigned low, unsigned bits) {
  return (halfword >> low) & ((1u << bits) - 1u);
}

// Example: bits 12, value 0xFFE; 0xFFE ^ 0x800 = 0x7FE, minus 0x800 gives 0xFFFFFFFE, that is -2.
std::uint32_t sign_extend(std::uint32_t value, unsigned bits) {
  const std::uint32_t sign = 1u << (bits - 1);
  return (value ^ sign) - sign;
}

Instruction load(std::uint32_t halfword, std::uint32_t bytes) {
  // imm5 is scaled by the width: LDRH with imm5 = 3 gives offset 6.
  const std::uint32_t d = field(halfword, 0, 3), n = field(halfword, 3, 3), offset = field(halfword, 6, 5) * bytes;
  return Instruction{Kind::Load, d, n, kPc, offset, bytes};
}

// The instruction at `pc` if it is one that a spin may hold.
std::optional<Instruction> decode(const MemoryMap& memory, std::uint32_t pc) {
  // Checked first, because halfword_at reads host memory at `pc` directly.
  if (!readable(memory, pc, 2)) return std::nullopt;
  const std::uint16_t h = halfword_at(pc);
  const std::uint32_t after = pc + 4;  // the PC as the instruction reads it
  switch (h & 0xF800u) {
    case 0x6800u: return load(h, 4);
    case 0x7800u: return load(h, 1);
    case 0x8800u: return load(h, 2);
    // The literal address is final here: Align(pc + 4, 4) + imm8 * 4, with kPc as the base so
    // spin_pass adds nothing. Example: pc 0x1002 gives 0x1004, and imm8 2 gives 0x100C.
    case 0x4800u: return Instruction{Kind::Load, field(h, 8, 3), kPc, kPc, (after & ~3u) + field(h, 0, 8) * 4, 4};
    case 0x9800u: return Instruction{Kind::Load, field(h, 8, 3), kSp, kPc, field(h, 0, 8) * 4, 4};
    // m stays kPc, so the operand is imm8.
    case 0x2800u: return Instruction{Kind::Compare, 0, field(h, 8, 3), kPc, field(h, 0, 8)};
    // Example: imm11 0x7FE shifts to 0xFFC, which extends to -4, so the target is pc + 4 - 4 = pc,
    // a branch to itself.
    case 0xE000u: return Instruction{Kind::Branch, 0, 0, kPc, 0, 0, 0, after + sign_extend(field(h, 0, 11) << 1, 12)};
    default: break;
  }
  switch (h & 0xFFC0u) {
    // Rn is in bits 2..0 and Rm in bits 5..3, for CMP, CMN and TST alike.
    case 0x4280u: return Instruction{Kind::Compare, 0, field(h, 0, 3), field(h, 3, 3)};
    case 0x42C0u: return Instruction{Kind::CompareNegative, 0, field(h, 0, 3), field(h, 3, 3)};
    case 0x4200u: return Instruction{Kind::Test, 0, field(h, 0, 3), field(h, 3, 3)};
    default: break;
  }
  if ((h & 0xFF00u) == 0x4500u) {
    // The high-register CMP puts Rn's top bit in bit 7. r15 is refused because a pass does not
    // track its value.
    const std::uint32_t n = field(h, 7, 1) << 3 | field(h, 0, 3), m = field(h, 3, 4);
    if (n == kPc || m == kPc) return std::nullopt;
    return Instruction{Kind::Compare, 0, n, m};
  }
  // Condition values 0xE and 0xF encode other instructions, so they fall through to rejection.
  if ((h & 0xF000u) == 0xD000u && field(h, 8, 4) < 0xEu) {
    return Instruction{Kind::BranchIf, 0, 0, kPc, 0, 0, field(h, 8, 4), after + sign_extend(field(h, 0, 8) << 1, 9)};
  }
  if ((h & 0xF500u) == 0xB100u) {
    const Kind kind = field(h, 11, 1) != 0 ? Kind::BranchIfNonZero : Kind::BranchIfZero;
    // CBZ and CBNZ branch forward only, by i:imm5:0 and with no sign. Example: i 0, imm5 2 gives
    // pc + 4 + 4.
    return Instruction{kind, 0, field(h, 0, 3), kPc, 0, 0, 0, after + (field(h, 9, 1) << 6 | field(h, 3, 5) << 1)};
  }
  // Only the plain NOP is accepted; other hint encodings are rejected.
  if (h == 0xBF00u) return Instruction{Kind::Nop};
  return std::nullopt;
}

bool conditional(const Instruction& i) {
  return i.kind == Kind::BranchIf || i.kind == Kind::BranchIfZero || i.kind == Kind::BranchIfNonZero;
}

struct Flags {
  bool n, z, c, v;
  bool operator==(const Flags&) const = default;
};

// The top three bits pick the test and the low bit inverts it. Example: 0xB (LT) gives case 5, n
// == v, inverted to n != v. Decode never yields 0xE or 0xF, so the default case covers only GT and
// LE.
bool holds(std::uint32_t condition, const Flags& f) {
  bool result = false;
  switch (condition >> 1) {
    case 0: result = f.z; break;
    case 1: result = f.c; break;
    case 2: result = f.n; break;
    case 3: result = f.v; break;
    case 4: result = f.c && !f.z; break;
    case 5: result = f.n == f.v; break;
    default: result = !f.z && f.n == f.v; break;
  }
  return (condition & 1u) != 0 ? !result : result;
}

}  // namespace

bool may_spin(const MemoryMap& memory, std::uint32_t head) {
  struct Path {
    std::uint32_t pc;
    std::uint32_t length;
  };
  // Each push after the first adds its pc to seen, and the head's path is popped before any other
  // push, so paths never holds more entries than seen's capacity.
  std::array<Path, 2 * kMaxSpinInstructions> paths{};
  std::array<std::uint32_t, 2 * kMaxSpinInstructions> seen{};
  std::uint32_t open = 0, seen_count = 0;
  // The head is not entered in seen; coming back to it is caught by the check at each successor.
  paths[open++] = {head, 0};
  while (open > 0) {
    const Path path = paths[--open];
    const auto i = decode(memory, path.pc);
    // length counts the instructions before this one, so a path whose 16th instruction leads back
    // to head still succeeds.
    if (!i || path.length == kMaxSpinInstructions) continue;
    // For a branch that is not conditional, both entries are the same address, and the second is
    // dropped as already known.
    const std::uint32_t next[] = {i->kind == Kind::Branch ? i->target : path.pc + 2,
                                  conditional(*i) ? i->target : path.pc + 2};
    for (const std::uint32_t pc : next) {
      if (pc == head) return true;
      bool known = false;
      // A pc is explored only from the first path that reaches it.
      for (std::uint32_t s = 0; s < seen_count; ++s) known = known || seen[s] == pc;
      // Once seen is full, new addresses are dropped rather than stored.
      if (known || seen_count == seen.size()) continue;
      seen[seen_count++] = pc;
      paths[open++] = {pc, path.length + 1};
    }
  }
  return false;
}

std::optional<Spin> spin_pass(const MemoryMap& memory, std::uint32_t head, const SpinRegisters& state) {
  if ((state.xpsr & kItBits) != 0) return std::nullopt;
  // The pass works on a copy, so `state` remains the baseline for the comparison at the end.
  std::array<std::uint32_t, 16> r = state.r;
  const auto flags_of = [](std::uint32_t xpsr) {
    return Flags{(xpsr >> 31) != 0, (xpsr >> 30 & 1u) != 0, (xpsr >> 29 & 1u) != 0, (xpsr >> 28 & 1u) != 0};
  };
  const Flags start = flags_of(state.xpsr);
  Flags f = start;
  Spin spin;
  std::uint32_t pc = head;
  // The first run opens at head with no bytes; each instruction adds 2 bytes to the current run.
  spin.code[0] = {head, 0};
  spin.code_runs = 1;
  do {
    const auto i = decode(memory, pc);
    if (!i) return std::nullopt;
    ++spin.instructions;
    std::uint32_t next = pc + 2;
    // For loads and branches the operand is unused.
    const std::uint32_t operand = i->m == kPc ? i->immediate : r[i->m];
    switch (i->kind) {
      case Kind::Load: {
        // Literal loads already hold their full address in `immediate`.
        const std::uint32_t address = (i->n == kPc ? 0 : r[i->n]) + i->immediate;
        if (address % i->bytes != 0 || !readable(memory, address, i->bytes)) return std::nullopt;
        std::uint32_t value = 0;
        // value starts at zero, so the bytes a narrow load does not copy stay zero.
        std::memcpy(&value, TargetMemory::host(address), i->bytes);
        r[i->d] = value;
        spin.loads[spin.load_count++] = {address, i->bytes};
        break;
      }
      case Kind::Compare: {
        const std::uint32_t a = r[i->n], result = a - operand;
        // C means no borrow, and V means signed overflow. Example: a 0x80000000, operand 1, result
        // 0x7FFFFFFF; (a ^ operand) & (a ^ result) has bit 31 set, so V is set.
        f = Flags{(result >> 31) != 0, result == 0, a >= operand, ((a ^ operand) & (a ^ result)) >> 31 != 0};
        break;
      }
      case Kind::CompareNegative: {
        const std::uint32_t a = r[i->n], result = a + operand;
        // C means the sum wrapped below a; V means both operands share a sign the result lacks.
        f = Flags{(result >> 31) != 0, result == 0, result < a, (~(a ^ operand) & (a ^ result)) >> 31 != 0};
        break;
      }
      case Kind::Test: {
        // TST changes only N and Z; C and V keep their earlier values.
        const std::uint32_t result = r[i->n] & operand;
        f.n = (result >> 31) != 0;
        f.z = result == 0;
        break;
      }
      case Kind::Nop: break;
      case Kind::Branch: next = i->target; break;
      case Kind::BranchIf:
        if (holds(i->condition, f)) next = i->target;
        break;
      case Kind::BranchIfZero:
        if (r[i->n] == 0) next = i->target;
        break;
      case Kind::BranchIfNonZero:
        if (r[i->n] != 0) next = i->target;
        break;
    }
    // A pass still away from head after its 16th instruction is rejected. This also bounds loads
    // and code to their 16 slots.
    if (next != head && spin.instructions == kMaxSpinInstructions) return std::nullopt;
    spin.code[spin.code_runs - 1].bytes += 2;
    // A new run opens only on a jump somewhere other than the next halfword or head; returning to
    // head closes the pass instead.
    if (next != pc + 2 && next != head) spin.code[spin.code_runs++] = {next, 0};
    pc = next;
  } while (pc != head);
  // Example: a loop that loads a word into r0 only counts if r0 already held that value.
  if (r != state.r || !(f == start)) return std::nullopt;
  return spin;
}

}  // namespace sim
