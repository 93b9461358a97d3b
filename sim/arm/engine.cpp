/*
 * Wraps one unicorn instance set up as a Thumb, M-class Cortex-M7. open creates it, map, map_io
 * and protect lay out memory, registers are read and written one at a time or in batches, hook
 * adds callbacks, and run and stop start and halt emulation. Setup calls turn a unicorn error into
 * text through ok(); register accesses and protect discard unicorn's return code.
 */
#include "arm/engine.h"

#include <unicorn/arm.h>

#include "cpu/text.h"

namespace sim {

namespace {

// The size of the fixed arrays in the batch calls; read and write expect at most this many
// registers.
constexpr int kMaxBatch = 16;

// CoreRegister values are unicorn's register ids and are passed through unchanged.
int id_of(CoreRegister reg) { return static_cast<int>(reg); }

bool ok(uc_err err, const std::string& what, std::string& error) {
  if (err == UC_ERR_OK) return true;
  error = what + ": " + uc_strerror(err);
  return false;
}

}  // namespace

Engine::~Engine() {
  if (uc_ != nullptr) uc_close(uc_);
}

bool Engine::open(std::string& error) {
  if (!ok(uc_open(UC_ARCH_ARM, static_cast<uc_mode>(UC_MODE_THUMB | UC_MODE_MCLASS), &uc_), "unicorn", error)) {
    // With uc_ cleared, the destructor does not close an engine that never opened.
    uc_ = nullptr;
    return false;
  }
  // If the model cannot be set, the engine stays open and the destructor closes it.
  return ok(uc_ctl_set_cpu_model(uc_, UC_CPU_ARM_CORTEX_M7), "unicorn's Cortex-M7", error);
}

bool Engine::map(std::uint32_t address, std::uint32_t bytes, void* host, std::string& error) {
  return ok(uc_mem_map_ptr(uc_, address, bytes, UC_PROT_ALL, host), "memory at " + hex32(address), error);
}

bool Engine::map_io(std::uint32_t address, std::uint32_t bytes, uc_cb_mmio_read_t on_read, uc_cb_mmio_write_t on_write,
                    void* context, std::string& error) {
  return ok(uc_mmio_map(uc_, address, bytes, on_read, context, on_write, context), "registers at " + hex32(address),
            error);
}

void Engine::protect(std::uint32_t address, std::uint32_t bytes, std::uint32_t flags) {
  uc_mem_protect(uc_, address, bytes, flags);
}

std::uint32_t Engine::read(CoreRegister reg) const {
  std::uint32_t value = 0;
  uc_reg_read(uc_, id_of(reg), &value);
  return value;
}

void Engine::write(CoreRegister reg, std::uint32_t value) { uc_reg_write(uc_, id_of(reg), &value); }

void Engine::read(const CoreRegister* regs, std::uint32_t* values, int count) const {
  int ids[kMaxBatch];
  void* out[kMaxBatch];
  for (int i = 0; i < count; ++i) {
    ids[i] = id_of(regs[i]);
    // Values are zeroed first, so a register the engine leaves unfilled reads as 0.
    values[i] = 0;
    out[i] = &values[i];
  }
  uc_reg_read_batch(uc_, ids, out, count);
}

void Engine::write(const CoreRegister* regs, const std::uint32_t* values, int count) {
  int ids[kMaxBatch];
  const void* in[kMaxBatch];
  for (int i = 0; i < count; ++i) {
    ids[i] = id_of(regs[i]);
    in[i] = &values[i];
  }
  uc_reg_write_batch(uc_, ids, const_cast<void* const*>(in), count);
}

void Engine::read_low_fp(std::uint64_t (&d)[8]) const {
  int ids[8];
  void* out[8];
  for (int i = 0; i < 8; ++i) {
    ids[i] = UC_ARM_REG_D0 + i;
    out[i] = &d[i];
  }
  uc_reg_read_batch(uc_, ids, out, 8);
}

void Engine::write_low_fp(const std::uint64_t (&d)[8]) {
  int ids[8];
  const void* in[8];
  for (int i = 0; i < 8; ++i) {
    ids[i] = UC_ARM_REG_D0 + i;
    in[i] = &d[i];
  }
  uc_reg_write_batch(uc_, ids, const_cast<void* const*>(in), 8);
}

bool Engine::hook(int type, void* callback, void* context, std::string& error) {
  uc_hook handle;
  // A begin of 1 above an end of 0 makes unicorn apply the hook to every address. The handle is
  // discarded, so the hook lasts as long as the engine.
  return ok(uc_hook_add(uc_, &handle, type, callback, context, 1, 0), "hook", error);
}

// An end address, timeout and count of 0 run until stop() or an error.
uc_err Engine::run(std::uint32_t pc) { return uc_emu_start(uc_, pc, 0, 0, 0); }

void Engine::stop() { uc_emu_stop(uc_); }

}  // namespace sim
