// A whole file read in one go. Only a regular file is read: a directory, a pipe or a device
// named by mistake fails at once, instead of blocking or reading without end.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace sim {

struct FileRead {
  enum class Failure { None, Open, NotRegular, TooLarge, Read };
  Failure failure = Failure::None;
  int error = 0;  // errno of a failed open or read
  std::vector<unsigned char> bytes;

  explicit operator bool() const { return failure == Failure::None; }
  // The reason of a failure other than NotRegular and TooLarge, whose wording is the caller's.
  std::string reason() const;
};

// Reads at most `max_bytes`; a longer file is TooLarge.
FileRead read_regular_file(const std::string& path, std::size_t max_bytes);

}  // namespace sim
