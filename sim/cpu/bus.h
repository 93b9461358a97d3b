// The peripheral bus: every register access of the firmware arrives here with its address and
// width and goes to the model that owns the address. Models see only offsets, widths, values
// and virtual time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cpu/scheduler.h"

namespace sim {

class Model {
 public:
  virtual ~Model() = default;
  virtual const char* name() const = 0;
  // `offset` is relative to the base the model was attached at; `width` is 8, 16 or 32.
  virtual std::uint32_t read(std::uint32_t offset, unsigned width) = 0;
  virtual void write(std::uint32_t offset, unsigned width, std::uint32_t value) = 0;
};

enum class Op : char { Read = 'R', Write = 'W', Dsb = 'D', Isb = 'I', Dmb = 'M' };

struct Access {
  Cycles cycle;
  Op op;
  std::uint8_t width;  // 0 for barriers
  std::uint32_t address;
  std::uint32_t value;
  std::uint16_t context;
};

// What the firmware did on the bus and with barriers, in order. Tests read and clear it; the
// simulator program streams it to a file.
class AccessLog {
 public:
  using Sink = std::function<void(const Access&)>;

  void set_recording(bool on) {
    recording_ = on;
    active_ = recording_ || sink_ != nullptr;
  }
  void set_sink(Sink sink) {
    sink_ = std::move(sink);
    active_ = recording_ || sink_ != nullptr;
  }
  // Asked on every access: kept as one flag.
  bool active() const { return active_; }

  void add(const Access& access) {
    if (recording_) entries_.push_back(access);
    if (sink_) sink_(access);
  }
  const std::vector<Access>& entries() const { return entries_; }
  void clear() { entries_.clear(); }

 private:
  bool recording_ = false;
  bool active_ = false;
  Sink sink_;
  std::vector<Access> entries_;
};

class Bus {
 public:
  struct Target {
    Model* model;
    std::uint32_t offset;
  };

  // Gives `model` the addresses [base, base + size); it sees offsets from `origin`, which is
  // `base` unless one model owns several ranges of one register map. Attaching a range that
  // overlaps another is a wiring mistake of the simulator itself.
  void attach(std::uint32_t base, std::uint32_t size, Model& model);
  void attach(std::uint32_t base, std::uint32_t size, Model& model, std::uint32_t origin);
  // The model that owns `address`, or a null model if none does. Accesses come in runs to one
  // block, so the last range found is tried first.
  Target find(std::uint32_t address) const {
    if (address - last_.base < last_.size) return Target{last_.model, address - last_.origin};
    return search(address);
  }

 private:
  struct Range {
    std::uint32_t base;
    std::uint32_t size;
    Model* model;
    std::uint32_t origin;
  };
  Target search(std::uint32_t address) const;

  std::vector<Range> ranges_;  // sorted by base
  mutable Range last_{0, 0, nullptr, 0};  // a copy, read without a step through a pointer; empty at first
};

}  // namespace sim
