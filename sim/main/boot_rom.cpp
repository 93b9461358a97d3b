/*
 * Checks the flash the way the boot ROM does. The configuration block's tag must be at the flash's
 * start, the image vector table's header and self-address must be in place, and the entry's first
 * two words and its reset vector must lie in the flash. read_boot_header turns any failed check
 * into a fault and returns nothing; boot_from_flash then runs the host program linked at that
 * entry.
 */
#include "main/boot_rom.h"

#include <cstring>

#include "cpu/memory_map.h"
#include "cpu/text.h"

namespace sim {

namespace {

constexpr std::uint32_t kConfigBlockTag = 0x42464346u;  // "FCFB"
constexpr std::uint32_t kIvtAddress = 0x60001000u;
constexpr std::uint32_t kIvtHeader = 0x412000D1u;

// Uses the simulated address as a host pointer, so the chip's memories must already be mapped at
// their own addresses; memcpy keeps the load free of alignment and type-punning rules.
std::uint32_t word_at(std::uint32_t address) {
  std::uint32_t value;
  std::memcpy(&value, reinterpret_cast<const void*>(std::uintptr_t{address}), sizeof value);
  return value;
}

// Whether `bytes` bytes from `address` lie in the flash, without wrapping.
bool in_flash(std::uint32_t address, std::uint32_t bytes) {
  // Subtracts instead of adding so that address + bytes cannot wrap: with bytes 8, base + size - 8
  // passes and base + size - 7 fails.
  return address >= kFlash.base && address - kFlash.base <= kFlash.size - bytes;
}

}  // namespace

std::optional<BootEntry> read_boot_header(Machine& machine) {
  if (word_at(kFlash.base) != kConfigBlockTag) {
    machine.fault("boot ROM: no FlexSPI configuration block (tag \"FCFB\") at " + hex32(kFlash.base) +
                  ": the flash holds no bootable image");
    return std::nullopt;
  }
  // The word 0x14 bytes into the table must hold the table's own address.
  if (word_at(kIvtAddress) != kIvtHeader || word_at(kIvtAddress + 0x14) != kIvtAddress) {
    machine.fault("boot ROM: no image vector table at " + hex32(kIvtAddress));
    return std::nullopt;
  }
  // The ROM reads the entry's first two words, the stack pointer and the reset vector: both must
  // be in the flash before either is read.
  const std::uint32_t entry = word_at(kIvtAddress + 4);
  if (!in_flash(entry, 8)) {
    machine.fault("boot ROM: bad boot header: the image vector table at " + hex32(kIvtAddress) + " names entry " +
                  hex32(entry) + ", whose stack pointer and reset vector do not lie in the flash");
    return std::nullopt;
  }
  // Bit 0 of a reset vector is the Thumb bit, so it is cleared to get the first instruction's
  // address; two bytes cover its first halfword.
  if (!in_flash(word_at(entry + 4) & ~1u, 2)) {
    machine.fault("boot ROM: bad boot header: the image vector table at " + hex32(kIvtAddress) + " names entry " +
                  hex32(entry) + ", whose reset vector " + hex32(word_at(entry + 4)) + " is not in the flash");
    return std::nullopt;
  }
  return BootEntry{entry, word_at(entry), word_at(entry + 4)};
}

void boot_from_flash(Machine& machine, const std::vector<const hw::HostProgram*>& programs) {
  const auto entry = read_boot_header(machine);
  if (!entry) return;
  for (const hw::HostProgram* program : programs) {
    // A program runs only if its host vector table is registered at exactly the named address; its
    // reset handler is then called as a host function.
    if (program->vector_table_address != entry->vector_table) continue;
    machine.cpu().set_msp(entry->stack_pointer);
    machine.cpu().set_thread_context(program->name);
    program->vectors[1]();
    return;
  }
  machine.fault("boot ROM: the image vector table at " + hex32(kIvtAddress) + " names entry " +
                hex32(entry->vector_table) + ", but no program of this build is linked there");
}

}  // namespace sim
