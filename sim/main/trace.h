// The bus trace file: every register write (and read, if asked for) as CSV.
#pragma once

#include <cstdio>
#include <string>

#include "machine.h"

namespace sim {

class BusTrace {
 public:
  // Opens `path` and streams the machine's accesses into it; false if it cannot be created.
  bool open(Machine& machine, const std::string& path, bool with_reads);
  ~BusTrace();

 private:
  void add(const Access& access);

  Machine* machine_ = nullptr;
  std::FILE* file_ = nullptr;
  bool with_reads_ = false;
};

}  // namespace sim
