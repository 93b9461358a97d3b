#include "cpu/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace sim {

std::string FileRead::reason() const { return std::strerror(error); }

FileRead read_regular_file(const std::string& path, std::size_t max_bytes) {
  FileRead result;
  // Not blocking, so that a pipe without a writer is refused below instead of waited for.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    result.failure = FileRead::Failure::Open;
    result.error = errno;
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    result.failure = FileRead::Failure::Read;
    result.error = errno;
  } else if (!S_ISREG(info.st_mode)) {
    result.failure = FileRead::Failure::NotRegular;
  } else {
    // The size is only a hint: the file may change while it is read.
    result.bytes.reserve(std::min(static_cast<std::size_t>(info.st_size), max_bytes) + 1);
    unsigned char chunk[65536];
    ssize_t got;
    while (result.bytes.size() <= max_bytes && (got = ::read(fd, chunk, sizeof chunk)) != 0) {
      if (got < 0) {
        result.failure = FileRead::Failure::Read;
        result.error = errno;
        break;
      }
      result.bytes.insert(result.bytes.end(), chunk, chunk + got);
    }
    if (result.failure == FileRead::Failure::None && result.bytes.size() > max_bytes) {
      result.failure = FileRead::Failure::TooLarge;
    }
  }
  ::close(fd);
  if (result.failure != FileRead::Failure::None) result.bytes.clear();
  return result;
}

}  // namespace sim
