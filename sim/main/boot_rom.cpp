#include "boot_rom.h"

#include <cstring>

#include "memory_map.h"
#include "text.h"

namespace sim {

namespace {
constexpr std::uint32_t kConfigBlockTag = 0x42464346u;  // "FCFB"
constexpr std::uint32_t kIvtAddress = 0x60001000u;

std::uint32_t flash_word(std::uint32_t address) {
  std::uint32_t value;
  std::memcpy(&value, reinterpret_cast<const void*>(std::uintptr_t{address}), sizeof value);
  return value;
}
}  // namespace

void boot_from_flash(Machine& machine) {
  if (flash_word(kFlash.base) != kConfigBlockTag) {
    machine.fault("boot ROM: no FlexSPI configuration block (tag \"FCFB\") at " + hex32(kFlash.base) +
                  ": the flash holds no bootable image");
    return;
  }
  if ((flash_word(kIvtAddress) & 0xFFu) != 0xD1u) {
    machine.fault("boot ROM: no image vector table at " + hex32(kIvtAddress));
    return;
  }
  machine.fault("boot ROM: the image vector table names entry " + hex32(flash_word(kIvtAddress + 4)) +
                ", but no program of this build is linked there");
}

}  // namespace sim
