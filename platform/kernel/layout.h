// The kernel's layout record: where a tool that reads the kernel's state out of the target's
// memory (the simulator's ARM mode) finds the fields it reads, so that it keeps no copy of the
// kernel's structures. The kernel exports it as xKernelLayout in a section of its own, which the
// linker keeps in the program's ELF file and leaves out of its image.
//
// The tasks are linked in the order of their creation, from the first one created. A task's
// stack and its record are one block of the kernel heap: the stack runs from behind the block's
// header up to the record. The heap's blocks follow one another from its start, each as long as
// its header says.
//
// Every field is a 32-bit word in every build, so that a 64-bit host reads the target's record
// with this same type.
#pragma once

#include <cstdint>

struct KernelLayout {
  std::uint32_t taskNext;  // offset of the next task's address in a task record
  std::uint32_t taskName;  // offset of the name, zero-terminated within taskNameBytes
  std::uint32_t taskNameBytes;
  std::uint32_t taskRunTime;       // offset of the run-time counter
  std::uint32_t blockHeaderBytes;  // a heap block's header, in front of what the block holds
  std::uint32_t blockSize;         // offset in the header of the block's bytes, header included,
  std::uint32_t blockAllocated;    // with this flag set while the block is in use
};

extern "C" const KernelLayout xKernelLayout;
