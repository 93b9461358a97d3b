// The one seam between the firmware's host build and the board simulator.
//
// Register members and core intrinsics of the host build call these functions; the simulator
// implements them on its bus and its CPU model. Nothing else of the firmware knows that it is
// simulated.
#pragma once

#include <cstdint>

namespace hw {

// Register blocks sit at their real 32-bit addresses in the host process as well.
inline std::uint32_t address_of(const void* reg) {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(reg));
}

std::uint32_t bus_read(std::uint32_t address, unsigned width);
void bus_write(std::uint32_t address, unsigned width, std::uint32_t value);

enum class Barrier : std::uint8_t { Dsb, Isb, Dmb };
void barrier(Barrier kind);

// One no-op of a busy wait: lets virtual time pass.
void nop();
// Passes of a busy wait that may run without calling the simulator: none of them reaches the
// next event, and no exception is ready to be taken. __NOP() counts it down and calls nop() once
// it is spent; the simulator charges the passes used at its next call.
extern std::uint64_t nop_budget;

enum class CoreReg : std::uint8_t { Primask, Faultmask, Basepri, BasepriMax, Control, Msp, Psp };
std::uint32_t core_read(CoreReg reg);
void core_write(CoreReg reg, std::uint32_t value);

void supervisor_call(std::uint8_t number);

// A semihosting request to the debugger (operation and parameter as in r0 and r1 of BKPT 0xAB);
// the simulator plays the debugger. Returns the request's result.
std::uint32_t semihosting(std::uint32_t operation, std::uintptr_t parameter);
void breakpoint(std::uint8_t number);
void wait_for_interrupt();

// Called by the simulated core whenever the last active exception has returned to thread mode
// (after any tail-chained ones): where a kernel port may resume another thread. nullptr
// removes the hook.
using ThreadResumeHook = void (*)();
void set_thread_resume_hook(ThreadResumeHook hook);

// Names the thread that runs from now on, for the bus trace and fault reports.
void set_thread_context(const char* name);

// The kernel's run-time statistics, for the simulator to show: the kernel hands it a function
// that calls `visit` with each task's name and run-time total.
using TaskVisitor = void (*)(void* context, const char* name, std::uint32_t total);
using TaskStatistics = void (*)(TaskVisitor visit, void* context);
void set_task_statistics(TaskStatistics statistics);

// Ends the run with a fault report: the host build's stand-in for a handler that would spin
// for ever on the chip.
[[noreturn]] void halt(const char* why);

// Moments of the firmware's life that the simulator can stop at.
enum class Milestone : std::uint8_t { Main, Scheduler };
void reached(Milestone milestone);

// Marks the one symbol a program exports to the simulator (its HostProgram record); everything
// else of a program stays inside it.
#define HW_EXPORT __attribute__((visibility("default")))

// A program of the firmware as its host build presents itself to the simulator: its vector
// table, under the address that table has in the chip's memory.
using Vector = void (*)();
struct HostProgram {
  std::uint32_t vector_table_address;
  const Vector* vectors;
  int count;
  const char* name;
};

// The boot loader's final branch: main stack pointer and entry address as the loader computed
// them from the image it copied. The simulator checks them against the image and starts the
// host build of the application there; it never returns.
[[noreturn]] void enter_image(std::uint32_t stack_pointer, std::uint32_t entry);

}  // namespace hw
