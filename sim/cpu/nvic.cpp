/*
 * Decodes an NVIC offset into a register group and a 32-bit word, then reads or writes the core's
 * enable, pending and active state one line per bit. Offsets from kIpr on are priority bytes, one
 * per line.
 */
#include "cpu/nvic.h"

namespace sim {

namespace {
constexpr std::uint32_t kIser = 0x000, kIcer = 0x080, kIspr = 0x100, kIcpr = 0x180, kIabr = 0x200;
constexpr std::uint32_t kIpr = 0x300;
// 160 lines make 5 words of 32 bits.
constexpr int kWords = kIrqCount / 32;
}  // namespace

std::uint32_t NvicModel::read(std::uint32_t offset, unsigned width) {
  if (offset >= kIpr) {
    std::uint32_t value = 0;
    for (unsigned byte = 0; byte < width / 8; ++byte) {
      const int irq = static_cast<int>(offset - kIpr + byte);
      if (irq < kIrqCount) value |= static_cast<std::uint32_t>(cpu().priority(kFirstIrq + irq)) << (8 * byte);
    }
    return value;
  }
  const std::uint32_t group = offset & ~0x7Fu;
  if (group > kIabr || (offset & 0x7Fu) >= 0x20u) return no_register(offset, width, false);
  if (!width_is(width, 32, offset)) return 0;
  const int word = static_cast<int>((offset & 0x1Fu) / 4);
  if (word >= kWords) return 0;  // lines the chip does not implement read as zero
  std::uint32_t value = 0;
  for (int bit = 0; bit < 32; ++bit) {
    const int exception = kFirstIrq + word * 32 + bit;
    bool set = false;
    // The set and clear registers of a pair read the same state. Enable is indexed by line, while
    // pending and active are indexed by exception number.
    if (group == kIser || group == kIcer) set = cpu().irq_enabled(exception - kFirstIrq);
    if (group == kIspr || group == kIcpr) set = cpu().pending(exception);
    if (group == kIabr) set = cpu().active(exception);
    if (set) value |= 1u << bit;
  }
  return value;
}

void NvicModel::write(std::uint32_t offset, unsigned width, std::uint32_t value) {
  if (offset >= kIpr) {
    for (unsigned byte = 0; byte < width / 8; ++byte) {
      const int irq = static_cast<int>(offset - kIpr + byte);
      if (irq < kIrqCount) cpu().set_priority(kFirstIrq + irq, static_cast<std::uint8_t>(value >> (8 * byte)));
    }
    return;
  }
  const std::uint32_t group = offset & ~0x7Fu;
  // Unlike read, this refuses IABR as well (>= rather than >), so the active bits cannot be
  // written.
  if (group >= kIabr || (offset & 0x7Fu) >= 0x20u) {
    no_register(offset, width, true);
    return;
  }
  if (!width_is(width, 32, offset)) return;
  const int word = static_cast<int>((offset & 0x1Fu) / 4);
  if (word >= kWords) return;
  for (int bit = 0; bit < 32; ++bit) {
    // A zero bit leaves its line unchanged; only ones set or clear.
    if ((value & (1u << bit)) == 0) continue;
    const int irq = word * 32 + bit;
    if (group == kIser) cpu().set_irq_enabled(irq, true);
    if (group == kIcer) cpu().set_irq_enabled(irq, false);
    if (group == kIspr) cpu().set_pending(kFirstIrq + irq);
    if (group == kIcpr) cpu().clear_pending(kFirstIrq + irq);
  }
}

}  // namespace sim
