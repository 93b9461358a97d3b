#include "boot_rom.h"

#include <cstring>

#include "memory_map.h"
#include "text.h"

namespace sim {

namespace {

constexpr std::uint32_t kConfigBlockTag = 0x42464346u;  // "FCFB"
constexpr std::uint32_t kIvtAddress = 0x60001000u;
constexpr std::uint32_t kIvtHeader = 0x412000D1u;

std::uint32_t word_at(std::uint32_t address) {
  std::uint32_t value;
  std::memcpy(&value, reinterpret_cast<const void*>(std::uintptr_t{address}), sizeof value);
  return value;
}

bool in_flash(std::uint32_t address) { return address - kFlash.base < kFlash.size; }

}  // namespace

void boot_from_flash(Machine& machine, const std::vector<const hw::HostProgram*>& programs) {
  if (word_at(kFlash.base) != kConfigBlockTag) {
    machine.fault("boot ROM: no FlexSPI configuration block (tag \"FCFB\") at " + hex32(kFlash.base) +
                  ": the flash holds no bootable image");
    return;
  }
  if (word_at(kIvtAddress) != kIvtHeader || word_at(kIvtAddress + 0x14) != kIvtAddress) {
    machine.fault("boot ROM: no image vector table at " + hex32(kIvtAddress));
    return;
  }
  const std::uint32_t entry = word_at(kIvtAddress + 4);
  if (!in_flash(entry) || !in_flash(word_at(entry + 4))) {
    machine.fault("boot ROM: the image vector table names entry " + hex32(entry) +
                  ", which is no vector table in the flash");
    return;
  }
  for (const hw::HostProgram* program : programs) {
    if (program->vector_table_address != entry) continue;
    machine.cpu().set_msp(word_at(entry));
    machine.cpu().set_thread_context(program->name);
    program->vectors[1]();
    return;
  }
  machine.fault("boot ROM: the image vector table names entry " + hex32(entry) +
                ", but no program of this build is linked there");
}

}  // namespace sim
