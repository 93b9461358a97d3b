#include "trace.h"

namespace sim {

bool BusTrace::open(Machine& machine, const std::string& path, bool with_reads) {
  file_ = std::fopen(path.c_str(), "w");
  if (file_ == nullptr) return false;
  machine_ = &machine;
  with_reads_ = with_reads;
  std::fputs("cycle,op,width,address,value,context\n", file_);
  machine.log().set_sink([this](const Access& access) { add(access); });
  machine.on_stop([this] { std::fflush(file_); });
  return true;
}

BusTrace::~BusTrace() {
  if (file_ == nullptr) return;
  machine_->log().set_sink(nullptr);
  std::fclose(file_);
}

void BusTrace::add(const Access& access) {
  if (access.op != Op::Write && !(with_reads_ && access.op == Op::Read)) return;
  std::fprintf(file_, "%llu,%c,%u,0x%08X,0x%08X,%s\n", static_cast<unsigned long long>(access.cycle),
               static_cast<char>(access.op), static_cast<unsigned>(access.width), access.address,
               access.value, machine_->cpu().context_name(access.context).c_str());
}

}  // namespace sim
