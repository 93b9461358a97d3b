/*
 * Parses a 32-bit Arm ELF file that is read whole into memory under a size cap. All reads go
 * through Bytes, which returns zero or nothing past the end of the file. load checks the header,
 * then collects the loadable segments from the program headers, every section's address (keeping
 * bytes only for PROGBITS sections that are not allocated), and every named entry of every symbol
 * table, with function entries also listed on their own. Functions are then sorted by address; a
 * sizeless one gets the gap to the next function, and any still sizeless are dropped. contents and
 * end_of_contents answer from these tables afterwards.
 */
#include "arm/elf_image.h"

#include <algorithm>
#include <cstring>

#include "cpu/regular_file.h"

namespace sim {

namespace {

constexpr std::uint32_t kElfMagic = 0x464C457Fu;  // "\x7f" "ELF", little-endian
constexpr std::uint16_t kMachineArm = 40;
constexpr std::uint32_t kSectionSymbols = 2;  // SHT_SYMTAB
constexpr std::uint32_t kSegmentLoad = 1;     // PT_LOAD
// An Elf32 symbol entry: name at offset 0, value at 4, size at 8, info at 12, section index at 14.
constexpr unsigned kSymbolEntry = 16;
// Our programs' ELF files, debug information included, are a few MiB.
constexpr std::size_t kMaxElfBytes = std::size_t{256} << 20;
constexpr unsigned kSymbolFunction = 2;  // STT_FUNC
constexpr std::uint32_t kSectionProgramBits = 1;  // SHT_PROGBITS
constexpr std::uint32_t kSectionAllocated = 2;    // SHF_ALLOC

// Little-endian fields of a file whose every offset comes from the file itself: a read past
// the end yields nothing instead of reading beyond the buffer.
class Bytes {
 public:
  explicit Bytes(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}
  std::size_t size() const { return bytes_.size(); }
  // Offsets and lengths come from 32-bit fields, so their 64-bit sum cannot wrap.
  bool has(std::uint64_t offset, std::uint64_t length) const { return offset + length <= bytes_.size(); }
  template <typename T>
  T at(std::uint64_t offset) const {
    T value{};
    // A field that runs past the end reads as zero, so a truncated table yields zero-valued
    // entries rather than an error.
    if (has(offset, sizeof(T))) std::memcpy(&value, bytes_.data() + offset, sizeof(T));
    return value;
  }
  // No bounds check here; the caller checks has() first.
  std::vector<unsigned char> slice(std::uint64_t offset, std::uint64_t length) const {
    const auto from = bytes_.begin() + static_cast<std::ptrdiff_t>(offset);
    return std::vector<unsigned char>(from, from + static_cast<std::ptrdiff_t>(length));
  }
  // The zero-terminated text at `offset`, if it ends inside the file.
  std::optional<std::string> text(std::uint64_t offset) const {
    if (offset >= bytes_.size()) return std::nullopt;
    const auto* start = bytes_.data() + offset;
    // The search for the terminator is limited to the bytes that remain in the file.
    const void* end = std::memchr(start, '\0', bytes_.size() - offset);
    if (end == nullptr) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(start),
                       static_cast<std::size_t>(static_cast<const unsigned char*>(end) - start));
  }

 private:
  std::vector<unsigned char> bytes_;
};

}  // namespace

bool ElfImage::load(const std::string& path, std::string& error) {
  FileRead read = read_regular_file(path, kMaxElfBytes);
  if (!read) {
    error =
        read.failure == FileRead::Failure::NotRegular ? path + " is not a regular file"
        : read.failure == FileRead::Failure::TooLarge
            ? path + " is larger than the " + std::to_string(kMaxElfBytes >> 20) + " MiB a program's ELF file may hold"
            : "cannot read " + path + ": " + read.reason();
    return false;
  }
  const Bytes file(std::move(read.bytes));
  // 52 bytes is the Elf32 header; byte 4 is the class (1 = 32-bit), byte 5 the data encoding (1 =
  // little-endian), and offset 18 holds e_machine.
  if (!file.has(0, 52) || file.at<std::uint32_t>(0) != kElfMagic ||
      file.at<std::uint8_t>(4) != 1 || file.at<std::uint8_t>(5) != 1 || file.at<std::uint16_t>(18) != kMachineArm) {
    error = path + " is not a 32-bit little-endian Arm ELF file";
    return false;
  }
  // The old tables are cleared only once the header passes; a later failure leaves them partly
  // filled.
  symbols_.clear();
  functions_.clear();
  sections_.clear();
  segments_.clear();

  const auto phoff = file.at<std::uint32_t>(28);
  const auto phentsize = file.at<std::uint16_t>(42);
  const auto phnum = file.at<std::uint16_t>(44);
  for (std::uint32_t i = 0; i < phnum; ++i) {
    const std::uint64_t header = phoff + std::uint64_t{i} * phentsize;
    // A program header is 32 bytes; one that runs past the end of the file ends the scan.
    if (!file.has(header, 32)) break;
    // Only PT_LOAD entries with file bytes are kept: p_filesz is at offset 16, and offset 12 is
    // p_paddr, the load address.
    if (file.at<std::uint32_t>(header) != kSegmentLoad || file.at<std::uint32_t>(header + 16) == 0) continue;
    segments_.push_back(Segment{file.at<std::uint32_t>(header + 12), file.at<std::uint32_t>(header + 16)});
  }

  const auto shoff = file.at<std::uint32_t>(32);
  const auto shentsize = file.at<std::uint16_t>(46);
  const auto shnum = file.at<std::uint16_t>(48);
  for (std::uint32_t i = 0; i < shnum; ++i) {
    const std::uint64_t header = shoff + std::uint64_t{i} * shentsize;
    // Every section is pushed, even an unreadable one, so sections_ stays indexed like the section
    // headers that symbols name.
    Section section{file.at<std::uint32_t>(header + 12), {}};
    const auto offset = file.at<std::uint32_t>(header + 16), size = file.at<std::uint32_t>(header + 20);
    if (file.at<std::uint32_t>(header + 4) == kSectionProgramBits &&
        (file.at<std::uint32_t>(header + 8) & kSectionAllocated) == 0 && file.has(offset, size)) {
      section.bytes = file.slice(offset, size);
    }
    sections_.push_back(std::move(section));
  }
  for (std::uint32_t i = 0; i < shnum; ++i) {
    const std::uint64_t header = shoff + std::uint64_t{i} * shentsize;
    if (!file.has(header, 40) || file.at<std::uint32_t>(header + 4) != kSectionSymbols) continue;
    const auto offset = file.at<std::uint32_t>(header + 16);
    const auto size = file.at<std::uint32_t>(header + 20);
    // sh_link, at offset 24, names the section of the table's strings; that section's sh_offset is
    // at +16.
    const std::uint64_t strings_header = shoff + std::uint64_t{file.at<std::uint32_t>(header + 24)} * shentsize;
    const auto strings = file.at<std::uint32_t>(strings_header + 16);
    // Entries are read only while a whole 16-byte entry fits inside the table's stated size.
    for (std::uint64_t entry = offset; entry + kSymbolEntry <= std::uint64_t{offset} + size; entry += kSymbolEntry) {
      const auto name = file.text(std::uint64_t{strings} + file.at<std::uint32_t>(entry));
      if (!name || name->empty()) continue;
      std::uint32_t address = file.at<std::uint32_t>(entry + 4);
      const auto bytes = file.at<std::uint32_t>(entry + 8);
      // The symbol type is the low 4 bits of st_info; only functions lose their Thumb bit.
      if ((file.at<std::uint8_t>(entry + 12) & 0xFu) == kSymbolFunction) {
        address &= ~1u;
        functions_.push_back(Function{*name, address, bytes});
      }
      // emplace keeps the first symbol of a name and ignores any later one with the same name.
      symbols_.emplace(*name, Symbol{address, bytes, file.at<std::uint16_t>(entry + 14)});
    }
  }
  if (symbols_.empty()) {
    error = path + " has no symbols";
    return false;
  }
  // Hand-written code often has no size: it reaches up to the next function.
  std::sort(functions_.begin(), functions_.end(),
            [](const Function& a, const Function& b) { return a.address < b.address; });
  for (std::size_t i = 0; i + 1 < functions_.size(); ++i) {
    // Example: sizeless functions at 0x100 and 0x140 give the first a size of 0x40; the last one,
    // if sizeless, has no successor and is dropped below.
    if (functions_[i].size == 0) functions_[i].size = functions_[i + 1].address - functions_[i].address;
  }
  std::erase_if(functions_, [](const Function& f) { return f.size == 0; });
  return true;
}

std::optional<ElfImage::Symbol> ElfImage::symbol(const std::string& name) const {
  const auto it = symbols_.find(name);
  if (it == symbols_.end()) return std::nullopt;
  return it->second;
}

bool ElfImage::contents(const std::string& name, void* to, std::uint32_t bytes) const {
  const auto s = symbol(name);
  if (!s || s->size != bytes || s->section >= sections_.size()) return false;
  const Section& section = sections_[s->section];
  // The check is done in 64 bits so that the offset plus `bytes` cannot wrap; a section whose
  // bytes were not kept has size 0 and fails it.
  if (s->address < section.address || std::uint64_t{s->address - section.address} + bytes > section.bytes.size()) {
    return false;
  }
  std::memcpy(to, section.bytes.data() + (s->address - section.address), bytes);
  return true;
}

std::uint32_t ElfImage::end_of_contents(std::uint32_t base) const {
  std::uint32_t end = base;
  for (const Segment& s : segments_) {
    if (s.load_address < base) continue;
    // Example: base 0x60000000, segments 0x60000000 + 0x1000 and 0x60002000 + 0x200 give
    // 0x60002200; segments below base are ignored.
    end = std::max(end, s.load_address + s.file_bytes);
  }
  return end;
}

}  // namespace sim
