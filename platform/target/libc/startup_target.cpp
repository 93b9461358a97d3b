#include "libc/startup.h"

extern "C" {

extern const std::uint32_t __data_section_table[];
extern const std::uint32_t __data_section_table_end[];
extern const std::uint32_t __bss_section_table_end[];

void walk_section_tables() {
  const std::uint32_t* entry = __data_section_table;
  while (entry < __data_section_table_end) {
    data_init(entry[0], entry[1], entry[2]);
    entry += 3;
  }
  // The bss table follows the data table directly.
  while (entry < __bss_section_table_end) {
    bss_init(entry[0], entry[1]);
    entry += 2;
  }
}

// main starts with __main's frame already removed: a branch, not a call.
__attribute__((naked)) void __main() {
  __asm volatile(
      "push {r3, lr}\n"
      "bl _initio\n"
      "pop {r3, lr}\n"
      "b main\n");
}

}  // extern "C"
