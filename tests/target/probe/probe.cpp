// Toolchain probe: a reset handler that runs the core support functions once, so the cross
// build compiles and links the register layer, the intrinsics and the cache and MPU sequences.
#include "cm7.h"

extern "C" [[noreturn]] void probe_reset();
extern "C" std::uint32_t _stack_top;

__attribute__((section(".vectors"), used)) const void* const probe_vectors[2] = {&_stack_top,
                                                                                 reinterpret_cast<const void*>(&probe_reset)};

extern "C" void probe_reset() {
  SCB_DisableICache();
  SCB_DisableDCache();
  ARM_MPU_Disable();
  MPU->RBAR = ARM_MPU_RBAR(7, 0x80000000u);
  MPU->RASR = ARM_MPU_RASR(0, ARM_MPU_AP_FULL, 0, 0, 1, 1, 0, ARM_MPU_REGION_SIZE_32MB);
  ARM_MPU_Enable(MPU_CTRL_PRIVDEFENA_Msk);
  SCB_EnableDCache();
  SCB_EnableICache();
  NVIC_SetPriority(LCDIF_IRQn, 0);
  NVIC_EnableIRQ(LCDIF_IRQn);
  __set_BASEPRI(0x20);
  __SVC(0);
  for (;;) {
    __NOP();
  }
}
