// What the simulator needs of a target program's ELF file: its symbols (where a function or a
// variable lies) and the bytes its loadable segments put into memory, by load address.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace sim {

class ElfImage {
 public:
  struct Symbol {
    std::uint32_t address;  // a Thumb function's without its Thumb bit
    std::uint32_t size;
  };
  struct Segment {
    std::uint32_t load_address;  // where the segment's file bytes are stored (its LMA)
    std::uint32_t file_bytes;
  };

  // Reads a 32-bit little-endian Arm ELF file; false with `error` set when it is none.
  bool load(const std::string& path, std::string& error);

  std::optional<Symbol> symbol(const std::string& name) const;
  const std::vector<Segment>& segments() const { return segments_; }
  // One past the highest byte the loadable segments store at or above `base`, or `base`.
  std::uint32_t end_of_contents(std::uint32_t base) const;

 private:
  std::unordered_map<std::string, Symbol> symbols_;
  std::vector<Segment> segments_;
};

}  // namespace sim
