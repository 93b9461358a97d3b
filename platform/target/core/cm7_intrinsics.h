// Core intrinsics of the Cortex-M7: single instructions and special-register moves.
#pragma once

#include <cstdint>

// Forced inlining keeps each wrapper down to its one instruction at the call site. The macro is
// undefined at the end so it stays out of every includer.
#define CM7_INLINE __attribute__((always_inline)) static inline

// Option 0xF is the full-system form of each barrier. The "memory" clobber also stops the compiler
// moving memory accesses across it.
CM7_INLINE void __DSB() { __asm volatile("dsb 0xF" ::: "memory"); }
CM7_INLINE void __ISB() { __asm volatile("isb 0xF" ::: "memory"); }
CM7_INLINE void __DMB() { __asm volatile("dmb 0xF" ::: "memory"); }
CM7_INLINE void __NOP() { __asm volatile("nop"); }
CM7_INLINE void __WFI() { __asm volatile("wfi" ::: "memory"); }

CM7_INLINE void __disable_irq() { __asm volatile("cpsid i" ::: "memory"); }
CM7_INLINE void __enable_irq() { __asm volatile("cpsie i" ::: "memory"); }

CM7_INLINE std::uint32_t __get_PRIMASK() {
  std::uint32_t value;
  __asm volatile("mrs %0, primask" : "=r"(value)::"memory");
  return value;
}
CM7_INLINE void __set_PRIMASK(std::uint32_t value) {
  __asm volatile("msr primask, %0" ::"r"(value) : "memory");
}
CM7_INLINE std::uint32_t __get_FAULTMASK() {
  std::uint32_t value;
  __asm volatile("mrs %0, faultmask" : "=r"(value)::"memory");
  return value;
}
CM7_INLINE void __set_FAULTMASK(std::uint32_t value) {
  __asm volatile("msr faultmask, %0" ::"r"(value) : "memory");
}
CM7_INLINE std::uint32_t __get_BASEPRI() {
  std::uint32_t value;
  __asm volatile("mrs %0, basepri" : "=r"(value)::"memory");
  return value;
}
CM7_INLINE void __set_BASEPRI(std::uint32_t value) {
  __asm volatile("msr basepri, %0" ::"r"(value) : "memory");
}
// basepri_max writes only when the new value masks more than the current one, or when BASEPRI is
// 0, so it can tighten masking but never loosen it.
CM7_INLINE void __set_BASEPRI_MAX(std::uint32_t value) {
  __asm volatile("msr basepri_max, %0" ::"r"(value) : "memory");
}
CM7_INLINE std::uint32_t __get_CONTROL() {
  std::uint32_t value;
  __asm volatile("mrs %0, control" : "=r"(value)::"memory");
  return value;
}
// The ISB after the write makes the instructions that follow run under the new stack selection and
// privilege.
CM7_INLINE void __set_CONTROL(std::uint32_t value) {
  __asm volatile("msr control, %0" ::"r"(value) : "memory");
  __asm volatile("isb 0xF" ::: "memory");
}
CM7_INLINE std::uint32_t __get_MSP() {
  std::uint32_t value;
  __asm volatile("mrs %0, msp" : "=r"(value));
  return value;
}
CM7_INLINE void __set_MSP(std::uint32_t value) { __asm volatile("msr msp, %0" ::"r"(value) :); }
CM7_INLINE std::uint32_t __get_PSP() {
  std::uint32_t value;
  __asm volatile("mrs %0, psp" : "=r"(value));
  return value;
}
CM7_INLINE void __set_PSP(std::uint32_t value) { __asm volatile("msr psp, %0" ::"r"(value) :); }

// The result ranges from 0 to 32, and a zero input gives 32. For 0x5 it gives 29, so 31 - CLZ = 2,
// the index of the highest set bit, as the scheduler's ready bitmap uses it.
CM7_INLINE std::uint8_t __CLZ(std::uint32_t value) {
  std::uint32_t result;
  __asm volatile("clz %0, %1" : "=r"(result) : "r"(value));
  return static_cast<std::uint8_t>(result);
}

// These are macros because the "i" constraint needs the number as a compile-time constant operand.
#define __SVC(number) __asm volatile("svc %0" ::"i"(number) : "memory")
#define __BKPT(number) __asm volatile("bkpt %0" ::"i"(number))

#undef CM7_INLINE
