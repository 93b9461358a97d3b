// The core's own register blocks, attached to the machine's bus at their architectural
// addresses: NVIC, SCB (with the FPU control and cache maintenance range), SysTick and MPU.
#pragma once

#include "mpu.h"
#include "nvic.h"
#include "scb.h"
#include "systick.h"

namespace sim {

struct CorePeripherals {
  explicit CorePeripherals(Machine& machine);

  NvicModel nvic;
  ScbModel scb;
  SysTickModel systick;
  MpuModel mpu;
};

}  // namespace sim
