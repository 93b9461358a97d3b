// The memory pool: every block of the library comes from the memory GUI_ALLOC_AssignMemory
// hands over, first fit, with neighbouring free blocks joined again when freed.
#pragma once

#include <cstddef>
#include <cstdint>

namespace gui::pool {

enum class Kind : std::uint8_t { data, window };

void reset();
// Zero-filled block, nullptr when no free block is large enough.
void* alloc(std::size_t bytes, Kind kind = Kind::data);
void free(void* block);

// Windows are named by their block's offset in the pool, never 0.
std::int32_t offset_of(const void* block);
// The window block at that offset, or nullptr when no live window block starts there.
void* window_at(std::int32_t offset);

}  // namespace gui::pool
