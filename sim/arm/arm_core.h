// The emulated Cortex-M7 of ARM mode: the target build's machine code, executed by libunicorn
// against the same Machine as host mode. Register accesses reach the models through the bus (the
// peripheral and private peripheral windows), memory accesses go to the chip's memories at their
// addresses under the memory map's rules, and the exception model on top of the engine takes the
// exceptions the Cpu has pending, by the Cpu's rules, with the masks the engine holds.
//
// Time comes from the instructions executed (see cpu/costs.h), charged when a block of them
// starts; pending exceptions are taken at block starts, which are fixed by the code, so a run
// with the same inputs takes the same course. WFI, and the start of the idle wait if one is
// named, sleep until the next event that makes an exception due. A spin (see spin.h) lets its
// passes that end before the next event go by in one step, charged as if they ran.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "arm/engine.h"
#include "arm/exceptions.h"
#include "arm/observer.h"
#include "arm/spin.h"
#include "arm/target_memory.h"
#include "cpu/machine.h"
#include "cpu/memory_map.h"

namespace sim {

class ArmCore : private InstructionCore {
 public:
  // `memory` has mapped the chip's memories.
  ArmCore(Machine& machine, MemoryMap& memory);
  ~ArmCore();
  ArmCore(const ArmCore&) = delete;
  ArmCore& operator=(const ArmCore&) = delete;

  // Starts the engine with the memories and the two register windows; false with `error` set.
  bool open(std::string& error);

  std::uint32_t reg(CoreRegister reg) const { return engine_.read(reg); }
  void set_reg(CoreRegister reg, std::uint32_t value) {
    engine_.write(reg, value);
    moved_ = moved_ || reg == CoreRegister::Pc;
  }
  // The core as reset leaves it: privileged thread mode on the main stack, nothing masked, at
  // `entry` (in Thumb state if its bit 0 says so, as a vector would).
  void reset(std::uint32_t stack_pointer, std::uint32_t entry);

  // Calls `action` whenever a block of code starts inside [begin, end); an action that sets the
  // PC elsewhere moves the core there instead.
  void at(std::uint32_t begin, std::uint32_t end, std::function<void()> action);
  // The function where the idle task waits: arriving there counts as a WFI.
  void set_idle_wait(std::uint32_t address) { idle_wait_ = address; }
  // Called whenever an exception returns to thread mode.
  void on_thread_resume(std::function<void()> action) { exceptions_.on_thread_resume(std::move(action)); }
  // Shows `observer` the code executed and the memory accessed from now on; false with `error`
  // set when the engine refuses to report accesses.
  bool observe(CoreObserver& observer, std::string& error);

  // Executes until stop(). A fault is reported through the machine, which ends the run unless a
  // handler of its own returns; the core stops then.
  void run();
  void stop();

  std::uint64_t instructions() const { return instructions_; }
  // Copies `bytes` from readable memory at `address`; false if any of them is not.
  bool read(std::uint32_t address, void* to, std::uint32_t bytes) const;

 private:
  struct Watch {
    std::uint32_t begin;
    std::uint32_t end;
    std::function<void()> action;
  };
  struct IoWindow {
    ArmCore* core;
    std::uint32_t base;
    std::uint32_t size;
  };
  // The instruction count of a block of code, and whether a spin may start there, remembered by
  // where it starts (the code does not change while it runs).
  struct BlockCount {
    std::uint32_t address;
    std::uint32_t bytes;
    std::uint32_t instructions;
    bool may_spin;
  };
  static constexpr std::size_t kBlockCounts = 4096;
  // Marks the halfwords that some watch covers, by where they fall in a table of this size,
  // so that most blocks pass the watches with one look.
  static constexpr std::size_t kWatchFilter = 4096;

  static void on_block(uc_engine*, std::uint64_t address, std::uint32_t size, void* core);
  static void on_interrupt(uc_engine*, std::uint32_t number, void* core);
  static bool on_invalid_instruction(uc_engine*, void* core);
  static bool on_invalid_memory(uc_engine*, uc_mem_type type, std::uint64_t address, int size, std::int64_t,
                                void* core);
  static void on_memory(uc_engine*, uc_mem_type type, std::uint64_t address, int size, std::int64_t, void* core);
  static std::uint64_t on_io_read(uc_engine*, std::uint64_t offset, unsigned size, void* window);
  static void on_io_write(uc_engine*, std::uint64_t offset, unsigned size, std::uint64_t value, void* window);

  Masks masks() const override;
  void clear_faultmask() override { engine_.write(CoreRegister::Faultmask, 0); }
  bool stopped() const override { return stopped_; }

  void block(std::uint32_t address, std::uint32_t size);
  bool watch(std::uint32_t address);
  const BlockCount& block_count(std::uint32_t address, std::uint32_t bytes);
  void pass_spin(std::uint32_t head);
  bool watched_in(const Spin& spin) const;
  bool take_due(std::uint32_t return_address);
  bool sleep();
  void supervisor_call(std::uint32_t pc);
  void breakpoint(std::uint32_t pc);
  bool read_call_text(std::uint32_t operation, std::uint32_t parameter, std::string& copy);
  void engine_fault(std::uint32_t number, std::uint32_t pc);
  void fetch_fault(std::uint32_t address);
  void fault(const std::string& message);

  Machine& machine_;
  Cpu& cpu_;
  Engine engine_;
  TargetMemory memory_;
  ExceptionModel exceptions_;
  std::array<IoWindow, 2> windows_;
  std::vector<Watch> watches_;
  std::vector<std::uint8_t> watched_;
  std::vector<BlockCount> block_counts_;
  std::uint32_t idle_wait_ = 0;
  std::uint32_t resumed_at_ = 0;  // where the last exception return went, until a block runs
  CoreObserver* observer_ = nullptr;
  // Whether a watch's action set the PC. (The engine does not bring its PC up to date for a
  // block's hook, so the PC cannot tell.)
  bool moved_ = false;
  bool stopped_ = false;
  std::uint64_t instructions_ = 0;
};

}  // namespace sim
