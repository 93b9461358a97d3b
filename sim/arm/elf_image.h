// What the simulator needs of a target program's ELF file: its symbols (where a function or a
// variable lies), its functions, the bytes its loadable segments put into memory, by load
// address, and the bytes of a symbol that lies in the file only.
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
    std::uint16_t section = 0;  // index of the section holding it
  };
  struct Function {
    std::string name;
    std::uint32_t address;  // without the Thumb bit
    std::uint32_t size;
  };
  struct Segment {
    std::uint32_t load_address;  // where the segment's file bytes are stored (its LMA)
    std::uint32_t file_bytes;
  };

  // Reads a 32-bit little-endian Arm ELF file; false with `error` set when it is none.
  bool load(const std::string& path, std::string& error);

  std::optional<Symbol> symbol(const std::string& name) const;
  // Copies the `bytes` bytes of symbol `name`, which lies in a section that the file holds but
  // the program does not load; false unless there is such a symbol that long.
  bool contents(const std::string& name, void* to, std::uint32_t bytes) const;
  // The function symbols by address; one without a size (hand-written code) reaches up to the
  // next one.
  const std::vector<Function>& functions() const { return functions_; }
  const std::vector<Segment>& segments() const { return segments_; }
  // One past the highest byte the loadable segments store at or above `base`, or `base`.
  std::uint32_t end_of_contents(std::uint32_t base) const;

 private:
  // A section, by its index in the file: its bytes only where the program does not load it.
  struct Section {
    std::uint32_t address;
    std::vector<unsigned char> bytes;
  };

  std::unordered_map<std::string, Symbol> symbols_;
  std::vector<Function> functions_;
  std::vector<Section> sections_;
  std::vector<Segment> segments_;
};

}  // namespace sim
