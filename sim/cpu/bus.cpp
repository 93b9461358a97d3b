/*
 * Keeps the attached ranges sorted by base and resolves an address to its model and offset by
 * binary search, saving each hit in last_ for find's fast path.
 */
#include "cpu/bus.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace sim {

void Bus::attach(std::uint32_t base, std::uint32_t size, Model& model) { attach(base, size, model, base); }

void Bus::attach(std::uint32_t base, std::uint32_t size, Model& model, std::uint32_t origin) {
  // A 64-bit end keeps a range that reaches the top of the address space from wrapping.
  const std::uint64_t end = std::uint64_t{base} + size;
  for (const Range& r : ranges_) {
    if (base < std::uint64_t{r.base} + r.size && r.base < end) {
      std::fprintf(stderr, "simulator wiring: %s at 0x%08X overlaps %s at 0x%08X\n", model.name(),
                   base, r.model->name(), r.base);
      std::abort();
    }
  }
  ranges_.push_back(Range{base, size, &model, origin});
  std::sort(ranges_.begin(), ranges_.end(), [](const Range& a, const Range& b) { return a.base < b.base; });
  // The saved range is cleared after each attach; size 0 never matches in find.
  last_ = Range{0, 0, nullptr, 0};
}

Bus::Target Bus::search(std::uint32_t address) const {
  auto it = std::upper_bound(ranges_.begin(), ranges_.end(), address,
                             [](std::uint32_t a, const Range& r) { return a < r.base; });
  if (it == ranges_.begin()) return Target{nullptr, 0};
  --it;
  // The unsigned subtraction also rejects addresses past the range's end.
  if (address - it->base >= it->size) return Target{nullptr, 0};
  last_ = *it;
  return Target{it->model, address - it->origin};
}

}  // namespace sim
