/*
 * Writes the machine's bus accesses as CSV rows through the log sink that open() installs and
 * close() removes before flushing and closing the file. The first write failure is kept in
 * failure_ and blocks every later row. close() returns that failure, or the failure of the flush
 * or close, and a second call returns the same text without touching the file again.
 */
#include "main/trace.h"

#include <cerrno>
#include <cstring>

#include "cpu/text.h"
#include "main/printable.h"

namespace sim {

bool BusTrace::open(Machine& machine, const std::string& path, bool with_reads, std::string& error) {
  file_ = std::fopen(path.c_str(), "w");
  if (file_ == nullptr) {
    error = "--bus-trace: cannot create " + printable(path) + ": " + std::strerror(errno);
    return false;
  }
  machine_ = &machine;
  path_ = path;
  with_reads_ = with_reads;
  if (std::fputs("cycle,op,width,address,value,context\n", file_) < 0) note_failure();
  machine.log().set_sink([this](const Access& access) { add(access); });
  return true;
}

std::string BusTrace::close() {
  if (file_ == nullptr) return failure_;
  machine_->log().set_sink(nullptr);
  if (std::fflush(file_) != 0 && failure_.empty()) note_failure();
  if (std::fclose(file_) != 0 && failure_.empty()) note_failure();
  file_ = nullptr;
  return failure_;
}

BusTrace::~BusTrace() { close(); }

void BusTrace::add(const Access& access) {
  // Only writes pass, plus reads when with_reads_ is set; rows stop for good after the first
  // failure.
  if (!failure_.empty() || (access.op != Op::Write && !(with_reads_ && access.op == Op::Read))) return;
  if (std::fprintf(file_, "%llu,%c,%u,0x%08X,0x%08X,%s\n", static_cast<unsigned long long>(access.cycle),
                   static_cast<char>(access.op), static_cast<unsigned>(access.width), access.address, access.value,
                   csv_field(machine_->cpu().context_name(access.context)).c_str()) < 0) {
    note_failure();
    if (on_failure_) on_failure_();
  }
}

void BusTrace::note_failure() {
  failure_ = "--bus-trace: cannot write " + printable(path_) + ": " + std::strerror(errno);
}

}  // namespace sim
