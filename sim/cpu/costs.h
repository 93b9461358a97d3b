// The cost model: what the core's work costs in clocks of the 600 MHz core, in both modes. Host
// mode runs the firmware natively, so time passes only where it meets the machine; ARM mode also
// charges every instruction it executes, when a block of them starts.
#pragma once

#include "cpu/scheduler.h"

namespace sim {

// One instruction, whatever it does (ARM mode).
inline constexpr Cycles kInstructionCycles = 1;
// A peripheral register access, through the peripheral bridges; a semihosting call costs as much.
inline constexpr Cycles kRegisterAccessCycles = 8;
// A barrier the host build calls in for (ARM mode counts it as an instruction).
inline constexpr Cycles kBarrierCycles = 1;
// One pass of a host build's busy-wait loop around a no-op: load, test, branch and the no-op.
inline constexpr Cycles kNopCycles = 4;
// Exception entry: the frame stacked and the vector read.
inline constexpr Cycles kExceptionEntryCycles = 12;
// Exception return, the frame unstacked (ARM mode; a host-mode handler returns as a call does).
inline constexpr Cycles kExceptionReturnCycles = 12;
// A return that goes straight on to the next exception's handler on the same frame (ARM mode).
inline constexpr Cycles kTailChainCycles = 6;

}  // namespace sim
