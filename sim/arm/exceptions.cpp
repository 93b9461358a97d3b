/*
 * Carries out exception entry and return for the engine's core. enter() stacks a frame on the
 * stack in use, lowers that stack pointer to it and hands over to start_handler(), which reads the
 * vector through vector(), acknowledges the exception to the Cpu and sets CONTROL, xPSR, LR and
 * the PC. leave() checks EXC_RETURN against the Cpu's nesting and calls complete(). Then it either
 * tail-chains through start_handler() on the frame still stacked, or unstacks that frame into the
 * core. Each fault goes to the Report and makes the call return false; the observer sees every
 * frame and vector access.
 */
#include "arm/exceptions.h"

#include "cpu/text.h"

namespace sim {

namespace {

// Eight words. The extended frame adds 18 words: d0-d7 as 16 words, then FPSCR at 0x60, then the
// reserved word at 0x64.
constexpr std::uint32_t kBasicFrame = 0x20u;
constexpr std::uint32_t kExtendedFrame = 0x68u;  // with s0-s15, FPSCR and a reserved word
constexpr std::uint32_t kFpscrSlot = 0x60u;
// Only this many bytes of an extended frame are reported to the observer, because the reserved
// word is neither written nor read.
constexpr std::uint32_t kExtendedFrameStored = kFpscrSlot + 4;  // the reserved word is left as it was
constexpr std::uint32_t kXpsrThumb = 1u << 24;
constexpr std::uint32_t kXpsrPadded = 1u << 9;
constexpr std::uint32_t kIpsr = 0x1FFu;
constexpr std::uint32_t kControlUnprivileged = 1u << 0;
constexpr std::uint32_t kControlSpsel = 1u << 1;
constexpr std::uint32_t kControlFpca = 1u << 2;
// The engine keeps a live floating-point context as FPCA with bit 3 (SFPA, which the M7 lacks);
// without both it resets FPSCR at the next floating-point instruction.
constexpr std::uint32_t kControlLiveFp = kControlFpca | 1u << 3;
constexpr std::uint32_t kExcReturnOnes = 0xFFFFFFE0u;  // bits 31..5 of every EXC_RETURN value
constexpr std::uint32_t kExcReturnBasicFrame = 1u << 4;
constexpr std::uint32_t kExcReturnThread = 1u << 3;
constexpr std::uint32_t kExcReturnProcessStack = 1u << 2;

// Bits 31..5 must all be set and the low nibble must be 1 (handler mode, main stack), 9 (thread,
// main) or 0xD (thread, process). Bit 4, the frame type, may be either. So 0xFFFFFFE9 and
// 0xFFFFFFFD pass, and 0xFFFFFFF5 does not.
bool valid_exc_return(std::uint32_t value) {
  const std::uint32_t mode = value & 0xFu;
  return (value & kExcReturnOnes) == kExcReturnOnes && (mode == 0x1u || mode == 0x9u || mode == 0xDu);
}

}  // namespace

ExceptionModel::ExceptionModel(Engine& engine, TargetMemory& memory, Cpu& cpu, Report fault)
    : engine_(engine), memory_(memory), cpu_(cpu), fault_(std::move(fault)) {}

// ---- entry ----------------------------------------------------------------------------------

bool ExceptionModel::enter(int exception, std::uint32_t return_address) {
  using R = CoreRegister;
  // The first six values are stored as the frame's first six words in this order; r[6] to r[9]
  // hold xPSR, CONTROL, MSP and PSP.
  static constexpr R kSaved[] = {R::R0, R::R1, R::R2, R::R3, R::R12, R::Lr, R::Xpsr, R::Control, R::Msp, R::Psp};
  std::uint32_t r[10];
  engine_.read(kSaved, r, 10);
  const std::uint32_t xpsr = r[6];
  const std::uint32_t control = r[7];
  // Thread mode is judged by the Cpu's nesting, not by the IPSR field of the engine's xPSR.
  const bool thread = cpu_.active_exception() == 0;
  const bool process_stack = thread && (control & kControlSpsel) != 0;
  const bool fp = (control & kControlFpca) != 0;
  const std::uint32_t sp = process_stack ? r[9] : r[8];
  const std::uint32_t size = fp ? kExtendedFrame : kBasicFrame;
  // The frame starts 8-byte aligned, given a word-aligned SP. For example, sp 0x20001004 and a
  // basic frame give 0x20000FE4, cleared to 0x20000FE0; the 4 bytes of padding are recorded in the
  // stacked xPSR.
  const std::uint32_t frame = (sp - size) & ~4u;

  // The check comes before any store, so a frame that cannot be written leaves memory and the
  // stack pointers as they were.
  if (!memory_.writable(frame, size)) {
    fault_("entry of " + cpu_.exception_name(exception) + ": its frame at " + hex32(frame) + " on the " +
           (process_stack ? "process" : "main") + " stack cannot be written, " + memory_.describe(frame) + ": " +
           cpu_.escalation(kBusFault));
    return false;
  }
  for (std::uint32_t i = 0; i < 6; ++i) TargetMemory::store(frame + 4u * i, r[i]);
  TargetMemory::store(frame + 24, return_address & ~1u);
  TargetMemory::store(frame + 28, (xpsr & ~kXpsrPadded) | ((sp & 4u) != 0 ? kXpsrPadded : 0u));
  if (fp) {
    std::uint64_t d[8];
    engine_.read_low_fp(d);
    for (std::uint32_t i = 0; i < 8; ++i) {
      // Each d register goes low word first, so s(2i) lands at 0x20 + 8i and s(2i+1) just above
      // it.
      TargetMemory::store(frame + kBasicFrame + 8u * i, static_cast<std::uint32_t>(d[i]));
      TargetMemory::store(frame + kBasicFrame + 8u * i + 4u, static_cast<std::uint32_t>(d[i] >> 32));
    }
    TargetMemory::store(frame + kFpscrSlot, engine_.read(R::Fpscr));
  }
  if (observer_ != nullptr) observer_->accessed(frame, fp ? kExtendedFrameStored : kBasicFrame, true, 1);
  // The stack pointer in use now points at the frame. The later write of CONTROL moves the core to
  // MSP, so a process-stack frame stays recorded in PSP for leave().
  engine_.write(process_stack ? R::Psp : R::Msp, frame);
  // For example, thread mode on the process stack with no FP context gives 0xFFFFFFFD, and a
  // nested entry from a handler gives 0xFFFFFFF1.
  const std::uint32_t exc_return = kExcReturnOnes | 0x1u | (fp ? 0u : kExcReturnBasicFrame) |
                                   (thread ? kExcReturnThread : 0u) | (process_stack ? kExcReturnProcessStack : 0u);

  // An exception of higher priority that becomes pending while the frame is stacked takes the
  // vector; the first one stays pending and follows by tail-chaining.
  cpu_.scheduler().advance(kExceptionEntryCycles);
  const int latest = cpu_.highest_pending();
  return start_handler(latest != 0 ? latest : exception, exc_return);
}

std::uint32_t ExceptionModel::vector(int exception, bool& ok) {
  // For example, VTOR 0x08000000 and exception 15 give slot 0x0800003C.
  const std::uint32_t slot = cpu_.vtor() + 4u * static_cast<std::uint32_t>(exception);
  ok = false;
  if (!memory_.readable(slot, 4)) {
    fault_(cpu_.exception_name(exception) + " taken, but its vector at " + hex32(slot) + " cannot be read, " +
           memory_.describe(slot) + ": HardFault");
    return 0;
  }
  const std::uint32_t handler = TargetMemory::load(slot);
  if (observer_ != nullptr) observer_->accessed(slot, 4, false, 1);
  if ((handler & 1u) == 0) {
    // The handler's first instruction faults, in Arm state, with the exception active.
    fault_(cpu_.exception_name(exception) + " taken, but its vector at " + hex32(slot) + " holds " + hex32(handler) +
           ", no Thumb handler: " + cpu_.escalation(kUsageFault, cpu_.priority_entering(exception)));
    return 0;
  }
  ok = true;
  return handler;
}

// Handler mode on the main stack without floating-point context: CONTROL is written while the
// core may still be in thread mode, so that the engine swaps the stack pointers.
bool ExceptionModel::start_handler(int exception, std::uint32_t exc_return) {
  bool ok = false;
  const std::uint32_t handler = vector(exception, ok);
  if (!ok) return false;
  // The exception is acknowledged only once a usable handler address has been read; after a vector
  // fault the Cpu is not told.
  cpu_.acknowledge(exception);
  using R = CoreRegister;
  static constexpr R kHandlerState[] = {R::Control, R::Xpsr, R::Lr, R::Pc};
  // CONTROL keeps only its unprivileged bit, which clears SPSEL and FPCA. IPSR takes the exception
  // number, and the handler address keeps its bit 0, so the engine stays in Thumb state.
  const std::uint32_t values[] = {engine_.read(R::Control) & kControlUnprivileged,
                                  kXpsrThumb | static_cast<std::uint32_t>(exception), exc_return, handler};
  engine_.write(kHandlerState, values, 4);
  return true;
}

// ---- return ---------------------------------------------------------------------------------

bool ExceptionModel::leave(std::uint32_t exc_return) {
  const int returning = cpu_.active_exception();
  // The engine reports an EXC_RETURN-shaped PC load in thread mode too, and then there is no
  // exception to return from.
  if (returning == 0) {
    fault_("branch to " + hex32(exc_return) +
           ", an exception return value, in thread mode: the address lies in the execute-never system region, " +
           cpu_.escalation(kMemManage));
    return false;
  }
  const bool to_thread = (exc_return & kExcReturnThread) != 0;
  const int returned_to = cpu_.interrupted();
  // For example, a nested handler that interrupted exception 11 returning with 0xFFFFFFFD asks for
  // thread mode while 11 is still active, and faults.
  if (!valid_exc_return(exc_return) || to_thread != (returned_to == 0)) {
    // The exception returned from is no longer active when the return faults.
    fault_("return from " + cpu_.exception_name(returning) + " with EXC_RETURN " + hex32(exc_return) +
           (valid_exc_return(exc_return) ? (to_thread ? ", to thread mode while an interrupted handler is active"
                                                      : ", to handler mode with no interrupted handler")
                                         : ", not an exception return value") +
           ": " + cpu_.escalation(kUsageFault, cpu_.priority_after_return()));
    return false;
  }
  // The exception is retired before the frame is checked, so it stays retired even when the
  // unstacking below faults.
  cpu_.complete();
  using R = CoreRegister;

  // Tail-chaining passes the same EXC_RETURN and leaves the frame untouched on its stack; the
  // chained handler's own return unstacks it.
  if (const int next = cpu_.due(); next != 0) {
    cpu_.scheduler().advance(kTailChainCycles);
    return start_handler(next, exc_return);
  }

  const bool process_stack = (exc_return & kExcReturnProcessStack) != 0;
  const bool fp = (exc_return & kExcReturnBasicFrame) == 0;
  const std::uint32_t frame = engine_.read(process_stack ? R::Psp : R::Msp);
  const std::uint32_t size = fp ? kExtendedFrame : kBasicFrame;
  if (!memory_.readable(frame, size)) {
    fault_("return from " + cpu_.exception_name(returning) + ": its frame at " + hex32(frame) + " cannot be read, " +
           memory_.describe(frame) + ": " + cpu_.escalation(kBusFault));
    return false;
  }
  std::uint32_t r[8];
  // r[6] is the stacked return address and r[7] the xPSR; the FP words are read only after every
  // check has passed.
  for (std::uint32_t i = 0; i < 8; ++i) r[i] = TargetMemory::load(frame + 4u * i);
  if (observer_ != nullptr) observer_->accessed(frame, fp ? kExtendedFrameStored : kBasicFrame, false, 1);
  const std::uint32_t xpsr = r[7];
  const std::uint32_t ipsr = xpsr & kIpsr;
  const auto holds = [&](const std::string& what) {
    fault_("return from " + cpu_.exception_name(returning) + ": the frame at " + hex32(frame) + " holds xPSR " +
           hex32(xpsr) + ", " + what);
  };
  // The checks run in this order so that a wrong mode or a lost Thumb bit is reported as the
  // UsageFault it raises. Only a mismatch the nesting cannot follow gets the last report.
  if ((ipsr == 0) != to_thread) {
    holds("whose exception number is not the one returned to: " + cpu_.escalation(kUsageFault));
    return false;
  }
  if ((xpsr & kXpsrThumb) == 0) {
    holds("which leaves Thumb state: " + cpu_.escalation(kUsageFault));
    return false;
  }
  if (ipsr != static_cast<std::uint32_t>(returned_to)) {
    holds("whose exception number is not " + cpu_.exception_name(returned_to) +
          "'s, the one returned to: the simulator follows a return only to the exception it interrupted");
    return false;
  }
  // This undoes the entry's alignment. For example, frame 0x20000FE0 with a basic frame and the
  // padding bit set gives 0x20001004 again.
  const std::uint32_t sp = frame + size + ((xpsr & kXpsrPadded) != 0 ? 4u : 0u);
  const std::uint32_t control = (engine_.read(R::Control) & kControlUnprivileged) |
                                (to_thread && process_stack ? kControlSpsel : 0u) | (fp ? kControlLiveFp : 0u);
  // The xPSR first (thread mode again), then CONTROL, so that the engine picks the stack pointer
  // that EXC_RETURN names; FPSCR once the floating-point context is live again; the PC last.
  const R mode[] = {R::Xpsr, R::Control, process_stack ? R::Psp : R::Msp};
  const std::uint32_t mode_values[] = {xpsr & ~kXpsrPadded, control, sp};
  engine_.write(mode, mode_values, 3);
  if (fp) {
    std::uint64_t d[8];
    for (std::uint32_t i = 0; i < 8; ++i) {
      d[i] = TargetMemory::load(frame + kBasicFrame + 8u * i) |
             std::uint64_t{TargetMemory::load(frame + kBasicFrame + 8u * i + 4u)} << 32;
    }
    engine_.write_low_fp(d);
    engine_.write(R::Fpscr, TargetMemory::load(frame + kFpscrSlot));
  }
  static constexpr R kCore[] = {R::R0, R::R1, R::R2, R::R3, R::R12, R::Lr, R::Pc};
  // The return address was stacked with bit 0 clear, and the engine runs Thumb code with bit 0
  // set. The PC is written last because writing it restarts emulation there.
  const std::uint32_t core[] = {r[0], r[1], r[2], r[3], r[4], r[5], r[6] | 1u};
  engine_.write(kCore, core, 7);
  cpu_.scheduler().advance(kExceptionReturnCycles);
  // This runs only after the whole core state and the return's cycles are in place.
  if (to_thread && thread_resume_) thread_resume_();
  return true;
}

}  // namespace sim
