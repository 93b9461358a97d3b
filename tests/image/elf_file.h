// Just enough of a 32-bit little-endian ELF reader to look up the symbols of a target program.
#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace image_test {

// A file that cannot be opened gives an empty vector, which the constructor below and
// TargetImages' SetUp treat as absent.
inline std::vector<std::uint8_t> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Copies sizeof(T) bytes from offset into a value-initialised T; an offset that runs past the end
// yields 0 instead of throwing, so callers may read unchecked offsets.
template <typename T>
T little_endian(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  T value{};
  if (offset + sizeof(T) <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

class ElfFile {
 public:
  struct Symbol {
    std::uint32_t value;
    std::uint32_t size;
  };

  // Walks the ELF32 section header table (its offset at byte 32, entry size at 46, count at 48)
  // and reads the 16-byte entries of each symbol table section, taking names from the string table
  // its sh_link names.
  explicit ElfFile(const std::string& path) {
    const auto bytes = read_file(path);
    // Anything shorter than the 52-byte ELF32 header, or not 32-bit little-endian ELF, leaves the
    // map empty, so loaded() is false.
    if (bytes.size() < 52 || std::memcmp(bytes.data(), "\x7f" "ELF\x01\x01", 6) != 0) return;
    const auto shoff = little_endian<std::uint32_t>(bytes, 32);
    const auto shentsize = little_endian<std::uint16_t>(bytes, 46);
    const auto shnum = little_endian<std::uint16_t>(bytes, 48);
    for (std::uint16_t i = 0; i < shnum; ++i) {
      const std::size_t header = shoff + std::size_t{i} * shentsize;
      if (little_endian<std::uint32_t>(bytes, header + 4) != 2) continue;  // SHT_SYMTAB
      const auto offset = little_endian<std::uint32_t>(bytes, header + 16);
      const auto size = little_endian<std::uint32_t>(bytes, header + 20);
      const auto link = little_endian<std::uint32_t>(bytes, header + 24);
      // sh_link indexes the string table's section header, whose byte 16 holds that table's file
      // offset.
      const std::size_t strings = little_endian<std::uint32_t>(bytes, shoff + link * shentsize + 16);
      // The bound drops a trailing partial entry.
      for (std::size_t entry = offset; entry + 16 <= offset + size; entry += 16) {
        const auto name = little_endian<std::uint32_t>(bytes, entry);
        // Name index 0 is the empty name.
        if (name == 0) continue;
        if (strings + name >= bytes.size()) continue;
        const char* text = reinterpret_cast<const char*>(bytes.data() + strings + name);
        // strnlen bounds the name by the end of the file, so an unterminated last name cannot run
        // past the buffer.
        symbols_.emplace(std::string(text, strnlen(text, bytes.size() - strings - name)),
                         Symbol{little_endian<std::uint32_t>(bytes, entry + 4), little_endian<std::uint32_t>(bytes, entry + 8)});
      }
    }
  }

  bool loaded() const { return !symbols_.empty(); }
  std::optional<Symbol> symbol(const std::string& name) const {
    const auto it = symbols_.find(name);
    if (it == symbols_.end()) return std::nullopt;
    return it->second;
  }
  std::uint32_t address(const std::string& name) const {
    const auto s = symbol(name);
    // A missing name gives a fixed non-zero marker instead of failing.
    return s ? s->value : 0xDEADDEADu;
  }
  // A Thumb function's symbol carries the Thumb bit; its code starts at the even address.
  std::uint32_t code_address(const std::string& name) const { return address(name) & ~1u; }

 private:
  // A multimap keeps each symbol of a repeated name, and symbol() returns whichever one find
  // reaches.
  std::multimap<std::string, Symbol> symbols_;
};

}  // namespace image_test
