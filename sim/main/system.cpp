/*
 * Builds the simulated board and carries control from the boot ROM into the application. The
 * constructor maps the host memory ranges, fills the flash with 0xFF and copies the linked image
 * over its start before making the flash read-only, then registers both host programs' vector
 * tables and installs the entry and milestone handlers. power_on() runs the boot ROM, and the
 * loader's final branch reaches enter_application() through the entry handler. That function
 * checks the hand-over against the image's first words and then calls the application's reset
 * handler directly. Milestones are passed on only once handed_over_ is set, so the loader's own
 * main does not count.
 */
#include "main/system.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cpu/text.h"
#include "main/boot_rom.h"

extern "C" {
extern const hw::HostProgram host_boot_program;
extern const hw::HostProgram host_app_program;
extern const unsigned char sim_flash_image[];
extern const unsigned char sim_flash_image_end[];
}

namespace sim {

namespace {

constexpr std::uint32_t kImageBase = 0x80000000u;
constexpr std::uint16_t kPush = 0xB510u;
constexpr std::uint16_t kNop = 0xBF00u;

template <typename T>
T at(std::uint32_t address) {
  T value;
  // Reads straight from the host address equal to the target address, relying on the constructor's
  // mapping of the memories at their real addresses; memcpy also copes with unaligned addresses.
  std::memcpy(&value, reinterpret_cast<const void*>(std::uintptr_t{address}), sizeof value);
  return value;
}

void register_program(Machine& machine, const hw::HostProgram& program) {
  machine.cpu().register_vector_table(program.vector_table_address, program.vectors, program.count, program.name);
}

}  // namespace

System::System() {
  std::string error;
  if (!memory_.map(error)) {
    std::fprintf(stderr, "rt1052-sim: %s\n", error.c_str());
    std::exit(kExitFault);
  }
  memory_.install_fault_trap();

  auto* flash = reinterpret_cast<unsigned char*>(std::uintptr_t{kFlash.base});
  const auto image_bytes = static_cast<std::size_t>(sim_flash_image_end - sim_flash_image);
  std::memset(flash, 0xFF, kFlash.size);  // erased
  std::memcpy(flash, sim_flash_image, image_bytes);
  // Read-only is set only after the copy, because the memcpy above writes through the same
  // mapping.
  memory_.set_access(kFlash, MemoryMap::Access::ReadOnly, "the flash is written only when it is programmed");
  board_.connect_memory(memory_);
  board_.arm_watchdogs();

  register_program(machine(), host_boot_program);
  register_program(machine(), host_app_program);
  machine().set_entry_handler([this](std::uint32_t sp, std::uint32_t entry) { enter_application(sp, entry); });
  machine().set_milestone_handler([this](hw::Milestone milestone) {
    if (!handed_over_) return;
    for (auto& action : milestone_actions_) action(milestone);
  });
}

void System::power_on() {
  boot_from_flash(machine(), {&host_boot_program, &host_app_program});
  machine().fault("the boot loader returned to the boot ROM");
  machine().stop(kExitFault);
}

void System::enter_application(std::uint32_t stack_pointer, std::uint32_t entry) {
  Machine& m = machine();
  const auto word0 = at<std::uint32_t>(kImageBase);
  const auto word1 = at<std::uint32_t>(kImageBase + 4);
  // The low bit of word 1 marks Thumb state; clearing it gives the address of the handler's first
  // halfword, which must hold kPush followed by two kNop.
  const std::uint32_t handler = word1 & ~1u;
  if (stack_pointer != word0) {
    m.fault("hand-over: stack pointer " + hex32(stack_pointer) + " is not the image's word 0, " + hex32(word0));
  } else if (entry != word1 + 4u || (entry & 1u) == 0) {
    m.fault("hand-over: entry " + hex32(entry) + " is not the image's word 1 plus 4 in Thumb state (word 1 is " +
            hex32(word1) + ")");
  } else if (at<std::uint16_t>(handler) != kPush || at<std::uint16_t>(handler + 2) != kNop ||
             at<std::uint16_t>(handler + 4) != kNop) {
    m.fault("hand-over: the entry " + hex32(entry) +
            " does not land on the second no-op behind the reset handler's push");
  } else if (host_app_program.vector_table_address != kImageBase) {
    m.fault("hand-over: no application of this build is linked at " + hex32(kImageBase));
  }
  m.cpu().set_msp(stack_pointer);
  handed_over_ = true;
  for (auto& action : handoff_actions_) action();
  m.cpu().set_thread_context(host_app_program.name);
  // Vector 1 is the reset handler, called directly on the host, so its return is reported as a
  // fault.
  host_app_program.vectors[1]();
  m.fault("the application's reset handler returned");
}

}  // namespace sim
