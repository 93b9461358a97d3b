/*
 * Runs the target's Thumb code on an Engine and turns the engine's callbacks into the simulator's
 * behaviour. open maps the memories and the two register windows, then installs the block,
 * interrupt, invalid-instruction and invalid-memory hooks; observe adds the memory hooks. run
 * starts the engine again and again, and each block start passes through block(), which runs
 * watches, takes due exceptions, handles the idle wait, may let spin passes go by, and charges the
 * block's instructions to the scheduler. Every error report goes to the machine and then sets
 * stopped_, which run, watch and breakpoint check after any call that may have stopped the core.
 */
#include "arm/arm_core.h"

#include <algorithm>
#include <cstring>

#include "arm/thumb.h"
#include "cpu/text.h"

namespace sim {

namespace {

// The two register windows: accesses here reach the machine through on_io_read and on_io_write,
// and on_memory does not report them to the observer.
constexpr std::uint32_t kPeripheralBase = 0x40000000u, kPeripheralSize = 0x00400000u;
constexpr std::uint32_t kPrivateBase = 0xE0000000u, kPrivateSize = 0x00100000u;
constexpr std::uint16_t kWfi = 0xBF30u;
constexpr std::uint8_t kSemihosting = 0xABu;
// The Thumb bit of xPSR: reset sets it from bit 0 of the entry, and run turns it into bit 0 of the
// engine's start address.
constexpr std::uint32_t kXpsrThumb = 1u << 24;

// The default memory map's execute-never ranges: peripherals, devices and the system space.
bool execute_never(std::uint32_t address) {
  // Both register windows fall inside these ranges (0x40000000 to 0x40400000 in the first,
  // 0xE0000000 up in the second), so a fetch from either is classed as MemManage by fetch_fault.
  return (address >= 0x40000000u && address < 0x60000000u) || address >= 0xA0000000u;
}

// The instruction at `pc` as a report shows it: "DE07", or "EE10 0F10" for a wide one.
std::string instruction_at(std::uint32_t pc) {
  const std::uint16_t first = halfword_at(pc);
  std::string text = hex32(first).substr(6);
  // wide() decides from the first halfword whether a second halfword belongs to the same
  // instruction.
  if (wide(first)) text += " " + hex32(halfword_at(pc + 2)).substr(6);
  return text;
}

}  // namespace

// memory_ and exceptions_ are built on engine_, which is declared before them, so it exists when
// they are constructed.
ArmCore::ArmCore(Machine& machine, MemoryMap& memory)
    : machine_(machine),
      cpu_(machine.cpu()),
      memory_(engine_, memory),
      exceptions_(engine_, memory_, machine.cpu(), [this](const std::string& message) { fault(message); }),
      windows_{IoWindow{this, kPeripheralBase, kPeripheralSize}, IoWindow{this, kPrivateBase, kPrivateSize}},
      watched_(kWatchFilter),
      block_counts_(kBlockCounts) {
  cpu_.set_instruction_core(this);
  machine_.set_code_position([this] { return "PC " + hex32(engine_.read(CoreRegister::Pc)); });
}

// Undoes both registrations made in the constructor, so neither the Cpu nor the machine keeps a
// pointer to a destroyed core.
ArmCore::~ArmCore() {
  machine_.set_code_position(nullptr);
  cpu_.set_instruction_core(nullptr);
}

// The order is engine, memories, register windows, hooks; the first failure returns with `error`
// set and leaves whatever was already mapped in place.
bool ArmCore::open(std::string& error) {
  if (!engine_.open(error)) return false;
  for (const MemoryRegion& region : {kDtcm, kOcram, kFlash, kSdram}) {
    if (!memory_.map(region, error)) return false;
  }
  for (IoWindow& w : windows_) {
    // Each window's own address is the context its callbacks get back; windows_ is a fixed array
    // inside a core that cannot be copied, so the pointer stays valid while the core lives.
    if (!engine_.map_io(w.base, w.size, on_io_read, on_io_write, &w, error)) return false;
  }
  return engine_.hook(UC_HOOK_BLOCK, reinterpret_cast<void*>(on_block), this, error) &&
         engine_.hook(UC_HOOK_INTR, reinterpret_cast<void*>(on_interrupt), this, error) &&
         engine_.hook(UC_HOOK_INSN_INVALID, reinterpret_cast<void*>(on_invalid_instruction), this, error) &&
         engine_.hook(UC_HOOK_MEM_INVALID, reinterpret_cast<void*>(on_invalid_memory), this, error);
}

void ArmCore::reset(std::uint32_t stack_pointer, std::uint32_t entry) {
  using R = CoreRegister;
  static constexpr R kReset[] = {R::Control, R::Msp, R::Primask, R::Basepri, R::Faultmask, R::Pc, R::Xpsr};
  // Example: entry 0x00000601 gives xPSR 0x01000000 (Thumb set); an even entry gives xPSR 0.
  const std::uint32_t values[] = {0, stack_pointer, 0, 0, 0, entry, (entry & 1u) != 0 ? kXpsrThumb : 0u};
  engine_.write(kReset, values, 7);
}

void ArmCore::at(std::uint32_t begin, std::uint32_t end, std::function<void()> action) {
  watches_.push_back(Watch{begin, end, std::move(action)});
  // Only the filter slots are marked here, capped at kWatchFilter halfwords since more would wrap
  // onto slots already set. Different addresses can share a slot, so watch() still checks every
  // range exactly. Example: [0x1000, 0x1008) marks slots 0x800 to 0x803.
  for (std::uint32_t a = begin; a < end && a - begin < 2 * kWatchFilter; a += 2) watched_[(a >> 1) % kWatchFilter] = 1;
}

bool ArmCore::observe(CoreObserver& observer, std::string& error) {
  // The observer is recorded only once the hook is in place, so a failure leaves the core without
  // one.
  if (!engine_.hook(UC_HOOK_MEM_READ | UC_HOOK_MEM_WRITE, reinterpret_cast<void*>(on_memory), this, error)) {
    return false;
  }
  observer_ = &observer;
  exceptions_.observe(&observer);
  return true;
}

bool ArmCore::read(std::uint32_t address, void* to, std::uint32_t bytes) const {
  return memory_.read(address, to, bytes);
}

Masks ArmCore::masks() const {
  static constexpr CoreRegister kMasks[] = {CoreRegister::Primask, CoreRegister::Faultmask, CoreRegister::Basepri};
  std::uint32_t values[3];
  // The batch order Primask, Faultmask, Basepri matches the field order of Masks.
  engine_.read(kMasks, values, 3);
  return Masks{values[0], values[1], values[2]};
}

// ---- running --------------------------------------------------------------------------------

void ArmCore::run() {
  stopped_ = false;
  while (!stopped_) {
    const bool thumb = (engine_.read(CoreRegister::Xpsr) & kXpsrThumb) != 0;
    // Bit 0 of the start address selects Thumb state for the engine.
    const uc_err error = engine_.run(engine_.read(CoreRegister::Pc) | (thumb ? 1u : 0u));
    if (stopped_) return;
    const std::uint32_t pc = engine_.read(CoreRegister::Pc);
    if (error != UC_ERR_OK) {
      fault(std::string("the emulator stopped: ") + uc_strerror(error));
    } else if (halfword_at(pc - 2) != kWfi) {
      fault("the emulator stopped for no known reason");
    } else {
      sleep();  // taken at the next block start
    }
  }
}

// stopped_ is set before the engine is told to stop, so callers that check it after a call that
// may stop the core always see it.
void ArmCore::stop() {
  stopped_ = true;
  engine_.stop();
}

// The machine sees the report first; the core stops whatever the machine does with it.
void ArmCore::fault(const std::string& message) {
  machine_.fault(message);
  stop();
}

// Runs at each block start before its code. Each early return skips charging the block, because
// the core either stopped or was sent elsewhere, by a watch or an exception entry.
void ArmCore::block(std::uint32_t address, std::uint32_t size) {
  // One table look for most blocks; only a marked slot pays for the exact range checks in watch().
  if (watched_[(address >> 1) % kWatchFilter] != 0 && !watch(address)) return;
  // highest_pending() is checked first, so due() is asked only when something is pending.
  if (cpu_.highest_pending() != 0 && take_due(address)) return;
  // Arriving at the idle wait counts as a WFI unless an exception return just went there. After
  // the sleep, a due exception is taken at this address; if none is due, the block runs.
  if (address == idle_wait_ && resumed_at_ != address && (!sleep() || take_due(address))) return;
  // The exception return's mark excuses only the first block that runs after it.
  resumed_at_ = 0;
  const BlockCount& known = block_count(address, size);
  if (known.may_spin) pass_spin(address);
  instructions_ += known.instructions;
  // Shown before the clock moves: an event on the way may end the run.
  if (observer_ != nullptr) observer_->executed(address, size, 1);
  // Example: a block of 5 instructions moves the clock by 5 * kInstructionCycles.
  machine_.scheduler().advance(known.instructions * kInstructionCycles);
}

// False when the block does not run: the core stopped, or an action moved it elsewhere.
bool ArmCore::watch(std::uint32_t address) {
  // Cleared here and set by set_reg when an action writes the PC.
  moved_ = false;
  for (std::size_t i = 0; i < watches_.size() && !stopped_; ++i) {
    // Unsigned subtraction checks begin <= address < end in one comparison. Example: begin 0x100,
    // end 0x110, address 0xFE gives 0xFFFFFFFE, which is not below 0x10, so it is skipped.
    if (address - watches_[i].begin >= watches_[i].end - watches_[i].begin) continue;
    // Indexing rather than iterators keeps the loop valid if an action adds a watch through at();
    // after an action stops the core, no further action runs.
    watches_[i].action();
  }
  if (stopped_) {
    engine_.stop();
    return false;
  }
  return !moved_;
}

const ArmCore::BlockCount& ArmCore::block_count(std::uint32_t address, std::uint32_t bytes) {
  // A direct-mapped cache: 0x2000 and 0x4000 both land in slot 0, so they evict each other. A
  // different size at the same start also recomputes.
  BlockCount& known = block_counts_[(address >> 1) % kBlockCounts];
  if (known.address != address || known.bytes != bytes) {
    known = {address, bytes, thumb_instructions(address, bytes), may_spin(memory_.map(), address)};
  }
  return known;
}

// Nothing is due at `head`, and nothing the spin reads changes before the next event: the passes
// that end before it go by at once. The rest run one by one, so that the event comes in the block
// it would, and its exception is taken at the block start where it would be.
void ArmCore::pass_spin(std::uint32_t head) {
  Scheduler& scheduler = machine_.scheduler();
  const Cycles now = scheduler.now(), next = scheduler.next_event_time();
  // The passes must end strictly before the event, so fewer than 2 cycles leave no room.
  if (next == kNever || next - now < 2) return;  // no event, or no room for a whole pass
  using R = CoreRegister;
  static constexpr R kState[] = {R::R0, R::R1, R::R2,  R::R3,  R::R4,  R::R5, R::R6, R::R7,
                                 R::R8, R::R9, R::R10, R::R11, R::R12, R::Sp, R::Lr, R::Xpsr};
  std::uint32_t values[16];
  engine_.read(kState, values, 16);
  SpinRegisters state{};
  // The first 15 values (R0 to R12, SP, LR) fill state.r; xPSR is kept apart.
  std::copy(values, values + 15, state.r.begin());
  state.xpsr = values[15];
  const auto spin = spin_pass(memory_.map(), head, state);
  // Nothing recognised as a spin, or skipping it would bypass a watch or the idle wait.
  if (!spin || watched_in(*spin)) return;
  const Cycles each = spin->instructions * kInstructionCycles;
  // Example: now 100, next 150, each 8 gives 49 / 8 = 6 passes, or 48 cycles. The clock stops at
  // 148, and the remaining pass runs normally, so the event arrives inside it.
  const std::uint64_t passes = (next - now - 1) / each;
  if (passes == 0) return;
  instructions_ += passes * spin->instructions;
  // Each code run and load is reported once with the pass count, not once per pass.
  for (std::uint32_t i = 0; observer_ != nullptr && i < spin->code_runs; ++i) {
    observer_->executed(spin->code[i].address, spin->code[i].bytes, passes);
  }
  for (std::uint32_t i = 0; observer_ != nullptr && i < spin->load_count; ++i) {
    observer_->accessed(spin->loads[i].address, spin->loads[i].bytes, false, passes);
  }
  scheduler.advance(passes * each);
}

// Whether a watch or the idle wait lies in the spin's code: each pass must then come by it.
bool ArmCore::watched_in(const Spin& spin) const {
  for (std::uint32_t i = 0; i < spin.code_runs; ++i) {
    // Every halfword of every code run is checked against both the filter and the idle wait.
    for (std::uint32_t a = spin.code[i].address; a < spin.code[i].address + spin.code[i].bytes; a += 2) {
      if (watched_[(a >> 1) % kWatchFilter] != 0 || a == idle_wait_) return true;
    }
  }
  return false;
}

bool ArmCore::take_due(std::uint32_t return_address) {
  const int exception = cpu_.due();
  if (exception == 0) return false;
  // The block start becomes the return address, so the handler returns to the block that was about
  // to run.
  exceptions_.enter(exception, return_address);
  return true;
}

// The core stops when the sleep ends otherwise.
bool ArmCore::sleep() {
  if (cpu_.sleep()) return true;
  stop();
  return false;
}

// ---- what the engine reports ----------------------------------------------------------------

void ArmCore::supervisor_call(std::uint32_t pc) {
  // The engine reports the SVC after executing it, so its immediate is the low byte of the
  // halfword before the PC.
  const unsigned number = halfword_at(pc - 2) & 0xFFu;
  if (!cpu_.pend_supervisor_call()) {
    fault("SVC " + std::to_string(number) + " at execution priority " + std::to_string(cpu_.execution_priority()) +
          " cannot be taken: escalated to " + cpu_.escalation(kHardFault));
    return;
  }
  // Taken at once with the PC as the return address, so the handler returns past the SVC.
  take_due(pc);
}

void ArmCore::breakpoint(std::uint32_t pc) {
  // Unlike the SVC, the BKPT is reported with the PC still on the instruction itself.
  const unsigned number = halfword_at(pc) & 0xFFu;
  if (number != kSemihosting) {
    fault("breakpoint BKPT " + std::to_string(number) +
          " executed with no debugger attached: " + cpu_.escalation(kHardFault));
    return;
  }
  const std::uint32_t operation = engine_.read(CoreRegister::R0), parameter = engine_.read(CoreRegister::R1);
  // Only these two calls pass a pointer into target memory. Their text is copied to host memory
  // first, and the host pointer goes to the machine; other operations get R1 as it is.
  const bool passes_text = operation == kSemihostingWriteC || operation == kSemihostingWrite0;
  std::string copy;
  if (passes_text && !read_call_text(operation, parameter, copy)) return;
  const std::uint32_t result =
      machine_.semihosting(operation, passes_text ? reinterpret_cast<std::uintptr_t>(copy.c_str()) : parameter);
  // The machine's semihosting may have stopped the core; the registers are then left as they were.
  if (stopped_) return;
  static constexpr CoreRegister kResult[] = {CoreRegister::R0, CoreRegister::Pc};
  // The result goes to R0, and the PC moves past the 2-byte BKPT with bit 0 set for Thumb.
  const std::uint32_t values[] = {result, (pc + 2) | 1u};
  engine_.write(kResult, values, 2);
}

// The debugger reads what a call hands it under the core's own rights, into `copy`; a character
// or a text that cannot be read is reported as a fault of the call.
bool ArmCore::read_call_text(std::uint32_t operation, std::uint32_t parameter, std::string& copy) {
  if (operation == kSemihostingWriteC) {
    char character = 0;
    if (memory_.read(parameter, &character, 1)) {
      copy.assign(1, character);
      return true;
    }
    fault("semihosting SYS_WRITEC: its character at " + hex32(parameter) +
          " cannot be read: " + memory_.describe(parameter));
    return false;
  }
  // read_text moves `unreadable` to where reading failed. If it is still `parameter`, the first
  // byte was unreadable; otherwise the text ran into unreadable memory before its terminator.
  std::uint32_t unreadable = parameter;
  if (memory_.read_text(parameter, copy, unreadable)) return true;
  fault("semihosting SYS_WRITE0: its text at " + hex32(parameter) +
        (unreadable == parameter ? " cannot be read" : " has no end before " + hex32(unreadable)) + ": " +
        memory_.describe(unreadable));
  return false;
}

// The context given when the hook was added is the core itself, cast back here.
void ArmCore::on_block(uc_engine*, std::uint64_t address, std::uint32_t size, void* core) {
  static_cast<ArmCore*>(core)->block(static_cast<std::uint32_t>(address), size);
}

void ArmCore::on_interrupt(uc_engine*, std::uint32_t number, void* core) {
  auto& self = *static_cast<ArmCore*>(core);
  const std::uint32_t pc = self.engine_.read(CoreRegister::Pc);
  switch (number) {
    case kUnicornSvc: self.supervisor_call(pc); break;
    case kUnicornBreakpoint: self.breakpoint(pc); break;
    case kUnicornExceptionReturn:
      // After a return that leave() accepts, the engine's new PC, without bit 0, is kept so that
      // block() does not treat a return into the idle wait as a fresh arrival.
      if (self.exceptions_.leave(pc | 1u)) self.resumed_at_ = self.engine_.read(CoreRegister::Pc) & ~1u;
      break;
    default: self.engine_fault(number, pc); break;
  }
}

// The engine's own exceptions, in the core's terms: the fault each stands for and what it raises.
void ArmCore::engine_fault(std::uint32_t number, std::uint32_t pc) {
  switch (number) {
    case kUnicornPrefetchAbort: fetch_fault(pc); break;
    case kUnicornDataAbort:
      fault("instruction " + instruction_at(pc) +
            " makes an unaligned access where it must be aligned: " + cpu_.escalation(kUsageFault));
      break;
    case kUnicornNoCoprocessor:
      fault("coprocessor instruction " + instruction_at(pc) + ", for coprocessor " +
            std::to_string((halfword_at(pc + 2) >> 8) & 0xFu) +
            ", which the core does not have: " + cpu_.escalation(kUsageFault));
      break;
    default:
      fault("the emulator raised its exception " + std::to_string(number) +
            ", for which the simulator knows no fault of the core");
      break;
  }
}

void ArmCore::fetch_fault(std::uint32_t address) {
  fault("instruction fetch from " + hex32(address) + ": " + memory_.describe(address) + ": " +
        cpu_.escalation(execute_never(address) ? kMemManage : kBusFault));
}

bool ArmCore::on_invalid_instruction(uc_engine*, void* core) {
  auto& self = *static_cast<ArmCore*>(core);
  const std::uint32_t pc = self.engine_.read(CoreRegister::Pc);
  // A clear Thumb bit means the engine tried to execute in Arm state.
  if ((self.engine_.read(CoreRegister::Xpsr) & kXpsrThumb) == 0) {
    self.fault("execution in Arm state, which the core does not have: " + self.cpu_.escalation(kUsageFault));
    return false;
  }
  self.fault("undefined instruction " + instruction_at(pc) + ": " + self.cpu_.escalation(kUsageFault));
  return false;
}

bool ArmCore::on_invalid_memory(uc_engine*, uc_mem_type type, std::uint64_t address, int size, std::int64_t,
                                void* core) {
  auto& self = *static_cast<ArmCore*>(core);
  const auto at = static_cast<std::uint32_t>(address);
  if (type == UC_MEM_FETCH_UNMAPPED || type == UC_MEM_FETCH_PROT) {
    self.fetch_fault(at);
    return false;
  }
  const bool write = type == UC_MEM_WRITE_UNMAPPED || type == UC_MEM_WRITE_PROT;
  self.fault(std::to_string(size * 8) + (write ? "-bit write to " : "-bit read of ") + hex32(at) + ": " +
             self.memory_.describe(at) + ": " + self.cpu_.escalation(kBusFault));
  return false;
}

void ArmCore::on_memory(uc_engine*, uc_mem_type type, std::uint64_t address, int size, std::int64_t, void* core) {
  auto& self = *static_cast<ArmCore*>(core);
  const auto at = static_cast<std::uint32_t>(address);
  for (const IoWindow& w : self.windows_) {
    // The same one-comparison range check as in watch(): window accesses go through the bus and
    // are not reported here.
    if (at - w.base < w.size) return;
  }
  self.observer_->accessed(at, static_cast<std::uint32_t>(size), type == UC_MEM_WRITE, 1);
}

std::uint64_t ArmCore::on_io_read(uc_engine*, std::uint64_t offset, unsigned size, void* window) {
  const auto& w = *static_cast<IoWindow*>(window);
  // `offset` is relative to the window base, and the machine takes the width in bits.
  return w.core->machine_.read(w.base + static_cast<std::uint32_t>(offset), size * 8);
}

void ArmCore::on_io_write(uc_engine*, std::uint64_t offset, unsigned size, std::uint64_t value, void* window) {
  const auto& w = *static_cast<IoWindow*>(window);
  w.core->machine_.write(w.base + static_cast<std::uint32_t>(offset), size * 8, static_cast<std::uint32_t>(value));
}

}  // namespace sim
