/*
 * Maps the chip's memory regions into the host process at their chip addresses, so firmware
 * pointers work natively, and changes each region's protection with a reason kept for reports. A
 * SIGSEGV/SIGBUS handler, reached through g_trapped_map, turns host memory faults into machine
 * faults. One write watch can be armed at a time: pages wholly inside the range become read-only
 * and the first write to them unprotects them and is recorded, while the range's bytes on pages
 * shared with neighbours are kept as copies and compared later.
 */
#include "cpu/memory_map.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "cpu/machine.h"
#include "cpu/text.h"

namespace sim {

namespace {

// The map whose trap is installed; the signal handler consults it, and the destructor clears it
// only if it points at that map.
MemoryMap* g_trapped_map = nullptr;

int protection(MemoryMap::Access access) {
  switch (access) {
    case MemoryMap::Access::None: return PROT_NONE;
    case MemoryMap::Access::ReadOnly: return PROT_READ;
    case MemoryMap::Access::ReadWrite: return PROT_READ | PROT_WRITE;
  }
  // Reached only for a value outside the enumeration.
  return PROT_NONE;
}

void on_memory_fault(int signal, siginfo_t* info, void*) {
  const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
  if (signal == SIGSEGV && g_trapped_map != nullptr &&
      g_trapped_map->let_watched_write(address)) {
    return;  // the write runs again, on writable pages
  }
  // Restore the default action first: if reporting itself faults, the process simply dies.
  std::signal(signal, SIG_DFL);
  const std::string what = g_trapped_map != nullptr ? g_trapped_map->describe(address) : "unmapped";
  // An address above 32 bits cannot be a chip address, so it is not printed.
  Machine::current().fault(std::string("memory access to ") +
                           (address <= 0xFFFFFFFFu ? hex32(static_cast<std::uint32_t>(address))
                                                   : "a host address outside the chip's map") +
                           ": " + what);
}

}  // namespace

MemoryMap::~MemoryMap() {
  if (g_trapped_map == this) g_trapped_map = nullptr;
  watch_.armed = false;
  for (const Mapped& m : mapped_) {
    munmap(reinterpret_cast<void*>(std::uintptr_t{m.region.base}), m.region.size);
  }
}

bool MemoryMap::map(std::string& error) {
  // MAP_FIXED_NOREPLACE fails instead of replacing an existing mapping; a kernel that ignores the
  // flag may place the region elsewhere, which the got != want check catches. MAP_NORESERVE keeps
  // large regions from reserving swap.
  for (const MemoryRegion& region : {kDtcm, kOcram, kFlash, kSdram}) {
    void* want = reinterpret_cast<void*>(std::uintptr_t{region.base});
    void* got = mmap(want, region.size, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE | MAP_NORESERVE, -1, 0);
    if (got == MAP_FAILED || got != want) {
      const int why = errno;
      if (got != MAP_FAILED) munmap(got, region.size);
      error = std::string("cannot map ") + region.name + " at " + hex32(region.base) + " (" +
              std::to_string(region.size / 1024) + " KiB): " +
              (got == MAP_FAILED ? std::strerror(why) : "the kernel placed it elsewhere") +
              "; something of the host process already lives in that range";
      // Regions mapped before the failure stay in mapped_, and the destructor unmaps them.
      return false;
    }
    mapped_.push_back(Mapped{region, Access::ReadWrite, {}});
  }
  return true;
}

void MemoryMap::set_access(const MemoryRegion& region, Access access, std::string why) {
  for (Mapped& m : mapped_) {
    if (m.region.base != region.base) continue;
    // The new protection replaces the watched pages' read-only state, so the watch ends. Pages
    // below the base wrap to a large unsigned difference and fail the test.
    if (watch_.armed && watch_.pages - m.region.base < m.region.size) watch_.armed = false;
    mprotect(reinterpret_cast<void*>(std::uintptr_t{region.base}), region.size, protection(access));
    m.access = access;
    m.why = std::move(why);
    if (listener_) listener_(region, access);
  }
}

MemoryMap::Access MemoryMap::access(std::uint32_t address, std::uint32_t bytes) const {
  for (const Mapped& m : mapped_) {
    const std::uint32_t offset = address - m.region.base;
    // The whole range must lie in one region: with size 0x1000, base + 0xFFE and 4 bytes gives
    // offset 0xFFE, but 4 > 2, so the answer is None.
    if (offset < m.region.size && bytes <= m.region.size - offset) return m.access;
  }
  return Access::None;
}

void MemoryMap::install_fault_trap() {
  g_trapped_map = this;
  // The handler runs on this separate stack (SA_ONSTACK), so it can still run when the fault comes
  // from exhausting the normal stack.
  static std::vector<char> alternate_stack(256 * 1024);
  stack_t stack{};
  stack.ss_sp = alternate_stack.data();
  stack.ss_size = alternate_stack.size();
  sigaltstack(&stack, nullptr);

  struct sigaction action {};
  action.sa_sigaction = on_memory_fault;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  sigaction(SIGSEGV, &action, nullptr);
  sigaction(SIGBUS, &action, nullptr);
}

std::string MemoryMap::describe(std::uintptr_t address) const {
  for (const Mapped& m : mapped_) {
    if (address < m.region.base || address - m.region.base >= m.region.size) continue;
    std::string text = std::string(m.region.name) +
                       (m.access == Access::None       ? " is not accessible"
                        : m.access == Access::ReadOnly ? " is read-only"
                                                       : " refused the access");
    if (!m.why.empty()) text += " (" + m.why + ")";
    return text;
  }
  return "no memory of the chip is mapped there";
}

void MemoryMap::watch_writes(std::uint32_t address, std::uint32_t bytes) {
  unwatch();
  const Mapped* holder = nullptr;
  for (const Mapped& m : mapped_) {
    if (address >= m.region.base && bytes <= m.region.size && address - m.region.base <= m.region.size - bytes) {
      holder = &m;
    }
  }
  // When the watch cannot be armed, none stays armed, and written_since_watch then always reports
  // a write.
  if (g_trapped_map != this || holder == nullptr || holder->access != Access::ReadWrite) return;
  // The whole pages inside the range turn read-only; the range's bytes in the pages it shares
  // with its neighbours, which the firmware writes for other reasons, are compared instead.
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t begin = address, end = begin + bytes;
  // With 4096-byte pages, address 0x1000F00 and 0x2200 bytes: first = 0x1001000 and last =
  // 0x1003000, so 0x2000 bytes are protected and the head and tail copies are 0x100 bytes each. A
  // range within one page gives first >= last; both become end, so the whole range is the head
  // copy.
  std::uintptr_t first = (begin + page - 1) / page * page, last = end / page * page;
  if (first >= last) first = last = end;
  watch_.address = address;
  watch_.bytes = bytes;
  watch_.pages = first;
  watch_.page_bytes = last - first;
  watch_.head.assign(reinterpret_cast<const unsigned char*>(begin), reinterpret_cast<const unsigned char*>(first));
  watch_.tail.assign(reinterpret_cast<const unsigned char*>(last), reinterpret_cast<const unsigned char*>(end));
  watch_.written = 0;
  watch_.armed =
      watch_.page_bytes == 0 || mprotect(reinterpret_cast<void*>(first), watch_.page_bytes, PROT_READ) == 0;
}

bool MemoryMap::written_since_watch(std::uint32_t address, std::uint32_t bytes) const {
  // Any doubt counts as a write: no armed watch, a different range, a fault in the pages or a
  // changed edge byte.
  return !watch_.armed || watch_.address != address || watch_.bytes != bytes || watch_.written != 0 ||
         !edges_kept();
}

bool MemoryMap::edges_kept() const {
  const auto* begin = reinterpret_cast<const unsigned char*>(std::uintptr_t{watch_.address});
  const auto* end = begin + watch_.bytes;
  // A range on page boundaries keeps no edge bytes: std::equal, unlike memcmp, takes empty ones.
  return std::equal(watch_.head.begin(), watch_.head.end(), begin) &&
         std::equal(watch_.tail.begin(), watch_.tail.end(), end - watch_.tail.size());
}

bool MemoryMap::let_watched_write(std::uintptr_t address) {
  // Only the first write to the watched pages is taken: all of them turn writable, so later writes
  // never fault, and written records that one happened.
  if (!watch_.armed || watch_.written != 0 || address - watch_.pages >= watch_.page_bytes) return false;
  if (mprotect(reinterpret_cast<void*>(watch_.pages), watch_.page_bytes, PROT_READ | PROT_WRITE) != 0) return false;
  watch_.written = 1;
  return true;
}

void MemoryMap::unwatch() {
  if (!watch_.armed) return;
  watch_.armed = false;
  // After a recorded write the pages are already writable.
  if (watch_.written == 0 && watch_.page_bytes != 0) {
    mprotect(reinterpret_cast<void*>(watch_.pages), watch_.page_bytes, PROT_READ | PROT_WRITE);
  }
}

}  // namespace sim
