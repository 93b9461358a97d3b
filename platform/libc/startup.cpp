/*
 * Carries out the start-up helpers that startup.h declares: word-by-word copy and zero loops for
 * the reset handlers, and _initio, which fills the three-entry stream table that descriptors 0 to
 * 2 index.
 */
#include "libc/startup.h"

namespace {

enum class StreamMode : std::uint8_t { Read, Write };

struct Stream {
  int descriptor;
  StreamMode mode;
  bool buffered;
};

Stream g_streams[3];

}  // namespace

extern "C" void data_init(std::uintptr_t load, std::uintptr_t run, std::uint32_t length) {
  auto* from = reinterpret_cast<const std::uint32_t*>(load);
  auto* to = reinterpret_cast<std::uint32_t*>(run);
  // The loop steps a whole word while the count is below the length, so a length of 6 copies two
  // words (8 bytes).
  for (std::uint32_t copied = 0; copied < length; copied += 4) *to++ = *from++;
}

extern "C" void bss_init(std::uintptr_t start, std::uint32_t length) {
  auto* to = reinterpret_cast<std::uint32_t*>(start);
  for (std::uint32_t zeroed = 0; zeroed < length; zeroed += 4) *to++ = 0;
}

extern "C" void _initio() {
  g_streams[0] = Stream{0, StreamMode::Read, false};
  g_streams[1] = Stream{1, StreamMode::Write, false};
  g_streams[2] = Stream{2, StreamMode::Write, false};
}
