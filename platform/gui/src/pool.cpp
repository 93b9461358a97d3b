// The memory pool. Each block starts with a header holding its size (header included) with the
// in-use and window marks in its low bits, and the size of the block before it, so that a freed
// block finds both neighbours at once.
#include "gui/src/pool.h"

#include <cstring>

#include "gui/gui_core.h"

// ---- local definitions ----------------------------------------------------------------------

namespace {

// Blocks tile the pool from its aligned base: each header's size leads to the next block and
// prevSize to the one before. alloc walks them first-fit from offset 0, and free merges a block
// with a free neighbour on either side. Callers hold payload offsets; window_at turns one back
// into a pointer only if it starts a used block marked as a window. Every size is a multiple of
// kAlign, which leaves the low three bits of sizeAndMarks for the marks.
constexpr std::uint32_t kAlign = 8;  // enough for every record of the library in both builds
constexpr std::uint32_t kUsed = 1u;
constexpr std::uint32_t kWindow = 2u;
constexpr std::uint32_t kMarks = kAlign - 1;

// ---- types ----------------------------------------------------------------------------------

struct Header {
  std::uint32_t sizeAndMarks;
  std::uint32_t prevSize;  // 0 for the first block
};
static_assert(sizeof(Header) % kAlign == 0);

// This is the smallest block worth splitting off: one header plus one aligned unit, 16 bytes with
// the 8-byte header.
constexpr std::uint32_t kMinBlock = sizeof(Header) + kAlign;

struct Pool {
  std::uint8_t* base = nullptr;
  std::uint32_t size = 0;
};

// ---- variables ------------------------------------------------------------------------------

constinit Pool s_pool;

// ---- local functions ------------------------------------------------------------------------

std::uint32_t size_of(const Header* h) { return h->sizeAndMarks & ~kMarks; }
bool used(const Header* h) { return (h->sizeAndMarks & kUsed) != 0; }

Header* header_at(std::uint32_t offset) { return reinterpret_cast<Header*>(s_pool.base + offset); }
std::uint32_t offset_of_header(const Header* h) {
  return static_cast<std::uint32_t>(reinterpret_cast<const std::uint8_t*>(h) - s_pool.base);
}

Header* next_of(Header* h) {
  const std::uint32_t next = offset_of_header(h) + size_of(h);
  return next < s_pool.size ? header_at(next) : nullptr;
}

void set_prev_size_of_next(Header* h) {
  if (Header* n = next_of(h)) n->prevSize = size_of(h);
}

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

void GUI_ALLOC_AssignMemory(void* p, std::uint32_t NumBytes) {
  s_pool = {};
  if (p == nullptr) return;
  const auto start = reinterpret_cast<std::uintptr_t>(p);
  // Example: p ending in 0x03 with 100 bytes is aligned 5 bytes on, leaving (95 & ~7) = 88 usable
  // bytes.
  const std::uintptr_t aligned = (start + kAlign - 1) & ~std::uintptr_t{kAlign - 1};
  if (aligned - start >= NumBytes) return;
  const auto usable = static_cast<std::uint32_t>((NumBytes - (aligned - start)) & ~kMarks);
  if (usable < kMinBlock) return;
  s_pool = {reinterpret_cast<std::uint8_t*>(aligned), usable};
  *header_at(0) = {usable, 0};
}

std::uint32_t GUI_ALLOC_GetNumUsedBytes() {
  std::uint32_t total = 0;
  for (Header* h = s_pool.base ? header_at(0) : nullptr; h != nullptr; h = next_of(h)) {
    if (used(h)) total += size_of(h);
  }
  return total;
}

namespace gui::pool {

void reset() { s_pool = {}; }

void* alloc(std::size_t bytes, Kind kind) {
  if (s_pool.base == nullptr || bytes > s_pool.size) return nullptr;
  // Example: 13 bytes round up to 16, so need is 24 with the header.
  const auto need = static_cast<std::uint32_t>(sizeof(Header) + ((bytes + kMarks) & ~kMarks));
  for (Header* h = header_at(0); h != nullptr; h = next_of(h)) {
    if (used(h) || size_of(h) < need) continue;
    // The block is split only if the remainder can still form a block. Otherwise the whole block
    // is handed out, so the zeroed payload may be larger than asked.
    if (size_of(h) - need >= kMinBlock) {
      Header* rest = header_at(offset_of_header(h) + need);
      *rest = {size_of(h) - need, need};
      h->sizeAndMarks = need;
      set_prev_size_of_next(rest);
    }
    // The marks are ORed in after the size is settled, so size_of still reads the true size.
    h->sizeAndMarks |= kUsed | (kind == Kind::window ? kWindow : 0u);
    void* block = h + 1;
    std::memset(block, 0, size_of(h) - sizeof(Header));
    return block;
  }
  return nullptr;
}

void free(void* block) {
  if (block == nullptr) return;
  Header* h = static_cast<Header*>(block) - 1;
  // Clearing the marks frees the block. The next block is merged first, then the block before
  // absorbs the result, so a block between two free ones ends up under the earlier header.
  h->sizeAndMarks = size_of(h);
  if (Header* n = next_of(h); n != nullptr && !used(n)) h->sizeAndMarks += size_of(n);
  if (h->prevSize != 0) {
    Header* p = header_at(offset_of_header(h) - h->prevSize);
    if (!used(p)) {
      p->sizeAndMarks += size_of(h);
      h = p;
    }
  }
  // The block after the merged one must learn its new predecessor's size, or a later free would
  // reach back to a header inside this block.
  set_prev_size_of_next(h);
}

std::int32_t offset_of(const void* block) {
  // A payload always lies a header past base, so no live block has offset 0 and window_at treats 0
  // or less as no block.
  return static_cast<std::int32_t>(static_cast<const std::uint8_t*>(block) - s_pool.base);
}

void* window_at(std::int32_t offset) {
  if (s_pool.base == nullptr || offset <= 0) return nullptr;
  // Walking the blocks makes a stale or made-up handle harmless.
  for (Header* h = header_at(0); h != nullptr; h = next_of(h)) {
    const auto payload = static_cast<std::int32_t>(offset_of_header(h) + sizeof(Header));
    // Blocks lie in address order, so once a payload passes the offset no later block can match.
    if (payload > offset) break;
    if (payload == offset) {
      return (h->sizeAndMarks & (kUsed | kWindow)) == (kUsed | kWindow) ? h + 1 : nullptr;
    }
  }
  return nullptr;
}

}  // namespace gui::pool
