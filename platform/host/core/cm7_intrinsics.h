// Core intrinsics of the host build: each one is an operation of the simulated core.
#pragma once

#include <cstdint>

#include "hw/hw_seam.h"

// Barriers become calls into the simulated core rather than instructions.
inline void __DSB() { hw::barrier(hw::Barrier::Dsb); }
inline void __ISB() { hw::barrier(hw::Barrier::Isb); }
inline void __DMB() { hw::barrier(hw::Barrier::Dmb); }
// Inline while the budget lasts: a spin waiting for an interrupt makes millions of passes.
inline void __NOP() {
  // Only once the budget is spent does each NOP reach hw::nop; nothing here refills it.
  if (hw::nop_budget != 0) {
    --hw::nop_budget;
  } else {
    hw::nop();
  }
}
inline void __WFI() { hw::wait_for_interrupt(); }

// Masks interrupts by writing 1 to the simulated PRIMASK; __enable_irq writes 0.
inline void __disable_irq() { hw::core_write(hw::CoreReg::Primask, 1); }
inline void __enable_irq() { hw::core_write(hw::CoreReg::Primask, 0); }
inline std::uint32_t __get_PRIMASK() { return hw::core_read(hw::CoreReg::Primask); }
inline void __set_PRIMASK(std::uint32_t value) { hw::core_write(hw::CoreReg::Primask, value); }
inline std::uint32_t __get_FAULTMASK() { return hw::core_read(hw::CoreReg::Faultmask); }
inline void __set_FAULTMASK(std::uint32_t value) { hw::core_write(hw::CoreReg::Faultmask, value); }
inline std::uint32_t __get_BASEPRI() { return hw::core_read(hw::CoreReg::Basepri); }
inline void __set_BASEPRI(std::uint32_t value) { hw::core_write(hw::CoreReg::Basepri, value); }
// A register of its own, leaving to the simulated core the rule that a BASEPRI_MAX write only ever
// raises the masking.
inline void __set_BASEPRI_MAX(std::uint32_t value) { hw::core_write(hw::CoreReg::BasepriMax, value); }
inline std::uint32_t __get_CONTROL() { return hw::core_read(hw::CoreReg::Control); }
inline void __set_CONTROL(std::uint32_t value) { hw::core_write(hw::CoreReg::Control, value); }
inline std::uint32_t __get_MSP() { return hw::core_read(hw::CoreReg::Msp); }
inline void __set_MSP(std::uint32_t value) { hw::core_write(hw::CoreReg::Msp, value); }
inline std::uint32_t __get_PSP() { return hw::core_read(hw::CoreReg::Psp); }
inline void __set_PSP(std::uint32_t value) { hw::core_write(hw::CoreReg::Psp, value); }

inline std::uint8_t __CLZ(std::uint32_t value) {
  // __builtin_clz is undefined for 0, so 0 maps to 32; 1 gives 31 and 0x80000000 gives 0.
  return value == 0 ? 32 : static_cast<std::uint8_t>(__builtin_clz(value));
}

// Macros, so the number reaches the seam as written.
#define __SVC(number) hw::supervisor_call(number)
#define __BKPT(number) hw::breakpoint(number)
