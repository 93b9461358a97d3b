// The bus trace file: every register write (and read, if asked for) as CSV.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "cpu/machine.h"

namespace sim {

class BusTrace {
 public:
  // Opens `path` and streams the machine's accesses into it; false with `error` set if it cannot
  // be created.
  bool open(Machine& machine, const std::string& path, bool with_reads, std::string& error);
  // Called once when a write to the file fails during the run (a full disk); the trace stops
  // there and the caller ends the run.
  void on_failure(std::function<void()> action) { on_failure_ = std::move(action); }
  // Writes out what is buffered and closes the file: the reason, naming the file, when any write
  // or the close failed, or nothing when the whole trace is in the file.
  std::string close();
  ~BusTrace();

 private:
  void add(const Access& access);
  void note_failure();

  Machine* machine_ = nullptr;
  std::FILE* file_ = nullptr;
  std::string path_;
  bool with_reads_ = false;
  std::string failure_;
  std::function<void()> on_failure_;
};

}  // namespace sim
