// The chip's memories, mapped into the simulator's process at their real addresses, so that
// every fixed address of the firmware means the same thing in the host build.
#pragma once

#include <csignal>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sim {

struct MemoryRegion {
  const char* name;
  std::uint32_t base;
  std::uint32_t size;
};

inline constexpr MemoryRegion kDtcm{"DTCM", 0x20000000u, 128u * 1024u};
inline constexpr MemoryRegion kOcram{"OCRAM", 0x20200000u, 256u * 1024u};
inline constexpr MemoryRegion kFlash{"flash", 0x60000000u, 16u * 1024u * 1024u};
inline constexpr MemoryRegion kSdram{"SDRAM", 0x80000000u, 32u * 1024u * 1024u};

class MemoryMap {
 public:
  enum class Access { None, ReadOnly, ReadWrite };

  MemoryMap() = default;
  ~MemoryMap();
  MemoryMap(const MemoryMap&) = delete;
  MemoryMap& operator=(const MemoryMap&) = delete;

  // Maps the four memories, read-write. Returns false with `error` naming the region and the
  // reason when a range cannot be mapped (something of the host already lives there).
  bool map(std::string& error);

  // Changes what the firmware may do with a region; `why` explains a refused access in the
  // fault report (for example why the SDRAM cannot be used yet).
  void set_access(const MemoryRegion& region, Access access, std::string why = {});
  // What the firmware may do with [address, address + bytes): None unless one region holds it.
  Access access(std::uint32_t address, std::uint32_t bytes) const;
  // Called with every change of a region's access, for a second view of the memories (an
  // emulated core's) that must refuse the same accesses.
  using AccessListener = std::function<void(const MemoryRegion& region, Access access)>;
  void on_access_change(AccessListener listener) { listener_ = std::move(listener); }

  // Turns a firmware access to unmapped or refused memory into a fault report that names the
  // address, instead of a silent crash.
  void install_fault_trap();

  // Describes what lives at `address` for a fault report.
  std::string describe(std::uintptr_t address) const;

  // Watches [address, address + bytes) for writes, in place of any range watched before: the
  // whole pages inside it turn read-only, and the first write to one of them, caught by the
  // fault trap, makes them writable again and counts as a change; its bytes in the pages at its
  // ends are kept, to be compared. A range outside a read-write memory, or without the fault
  // trap, is not watched.
  void watch_writes(std::uint32_t address, std::uint32_t bytes);
  // Whether the range may have been written since watch_writes: true for a range not watched.
  bool written_since_watch(std::uint32_t address, std::uint32_t bytes) const;

  // The fault trap's part: a write to the watched pages, let through. Safe in a signal handler.
  bool let_watched_write(std::uintptr_t address);

 private:
  struct Mapped {
    MemoryRegion region;
    Access access;
    std::string why;
  };
  struct Watch {
    bool armed = false;
    std::uint32_t address = 0;
    std::uint32_t bytes = 0;
    std::uintptr_t pages = 0;  // the whole pages inside the range, read-only while unwritten
    std::size_t page_bytes = 0;
    std::vector<unsigned char> head, tail;  // the range's bytes before and after them
    volatile std::sig_atomic_t written = 0;
  };
  bool edges_kept() const;
  void unwatch();

  std::vector<Mapped> mapped_;
  AccessListener listener_;
  Watch watch_;
};

}  // namespace sim
