// libunicorn's Cortex-M7 behind a small interface: the engine, its memory windows, the core
// registers by name, and the hooks through which it reports blocks, processor exceptions,
// invalid instructions and invalid memory accesses.
//
// What unicorn's M-profile core does itself and what it leaves to us (observed on 2.0.1): it
// executes Thumb code with the FPU and keeps MSP, PSP, CONTROL (SPSEL swaps the stack pointer
// in thread mode; floating-point instructions set FPCA together with bit 3, and without both
// the next one resets FPSCR), PRIMASK, BASEPRI and FAULTMASK, but masks nothing with them. It
// takes no exception: SVC, BKPT and an exception return (a load of 0xFFFFFFxx into the PC, in
// either mode) come to the interrupt hook, and so do a fetch it cannot make (from address 0, or
// from a register window), an exclusive access that is not aligned and a coprocessor instruction
// other than the FPU's, as exceptions of its own; UDF, WFE and a branch to Arm state come to the
// invalid-instruction hook; WFI ends emulation behind it. Writing the PC from a hook restarts
// emulation there at once.
#pragma once

#include <unicorn/unicorn.h>

#include <cstdint>
#include <string>

namespace sim {

// The core registers by unicorn's own numbers.
enum class CoreRegister : std::uint8_t {
  R0 = UC_ARM_REG_R0, R1 = UC_ARM_REG_R1, R2 = UC_ARM_REG_R2, R3 = UC_ARM_REG_R3, R4 = UC_ARM_REG_R4,
  R5 = UC_ARM_REG_R5, R6 = UC_ARM_REG_R6, R7 = UC_ARM_REG_R7, R8 = UC_ARM_REG_R8, R9 = UC_ARM_REG_R9,
  R10 = UC_ARM_REG_R10, R11 = UC_ARM_REG_R11, R12 = UC_ARM_REG_R12, Sp = UC_ARM_REG_SP, Lr = UC_ARM_REG_LR,
  Pc = UC_ARM_REG_PC, Xpsr = UC_ARM_REG_XPSR, Msp = UC_ARM_REG_MSP, Psp = UC_ARM_REG_PSP,
  Control = UC_ARM_REG_CONTROL, Primask = UC_ARM_REG_PRIMASK, Basepri = UC_ARM_REG_BASEPRI,
  Faultmask = UC_ARM_REG_FAULTMASK, Fpscr = UC_ARM_REG_FPSCR,
};
static_assert(UC_ARM_REG_ENDING <= 0x100, "unicorn's register numbers fit CoreRegister");

// Processor exceptions as unicorn numbers them in the interrupt hook.
inline constexpr std::uint32_t kUnicornSvc = 2;
inline constexpr std::uint32_t kUnicornPrefetchAbort = 3;  // a fetch it cannot make, at the PC
inline constexpr std::uint32_t kUnicornDataAbort = 4;      // an access that must be aligned and is not
inline constexpr std::uint32_t kUnicornBreakpoint = 7;
inline constexpr std::uint32_t kUnicornExceptionReturn = 8;
inline constexpr std::uint32_t kUnicornNoCoprocessor = 17;

class Engine {
 public:
  Engine() = default;
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // A Cortex-M7 in Thumb state; false with `error` set when unicorn refuses.
  bool open(std::string& error);

  // `bytes` of host memory at `host` appear at `address`, readable, writable and executable.
  bool map(std::uint32_t address, std::uint32_t bytes, void* host, std::string& error);
  // Accesses to [address, address + bytes) go to `on_read` and `on_write` with `context`.
  bool map_io(std::uint32_t address, std::uint32_t bytes, uc_cb_mmio_read_t on_read, uc_cb_mmio_write_t on_write,
              void* context, std::string& error);
  // UC_PROT_* flags for a mapped range.
  void protect(std::uint32_t address, std::uint32_t bytes, std::uint32_t flags);

  std::uint32_t read(CoreRegister reg) const;
  void write(CoreRegister reg, std::uint32_t value);
  // Several at once, in the order given.
  void read(const CoreRegister* regs, std::uint32_t* values, int count) const;
  void write(const CoreRegister* regs, const std::uint32_t* values, int count);
  // d0-d7, which hold s0-s15.
  void read_low_fp(std::uint64_t (&d)[8]) const;
  void write_low_fp(const std::uint64_t (&d)[8]);

  // Adds a hook over the whole address space; `callback` has unicorn's type for `type`.
  bool hook(int type, void* callback, void* context, std::string& error);

  // Runs from `pc` (in Thumb state with bit 0 set) until stop(), an error, or a WFI; returns
  // unicorn's verdict.
  uc_err run(std::uint32_t pc);
  void stop();

 private:
  uc_engine* uc_ = nullptr;
};

}  // namespace sim
