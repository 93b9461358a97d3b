// A whole file's bytes, read in one go (flash images and ELF files are megabytes).
#pragma once

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace sim {

inline std::optional<std::vector<unsigned char>> read_binary_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  std::vector<unsigned char> bytes(static_cast<std::size_t>(in.tellg()));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return bytes;
}

}  // namespace sim
