// The core's own register blocks, attached to the machine's bus at their architectural
// addresses: NVIC, SCB (with the FPU control and cache maintenance range), SysTick and MPU.
#pragma once

#include "cpu/nvic.h"
#include "models/mpu.h"
#include "models/scb.h"
#include "models/systick.h"

namespace sim {

struct CorePeripherals {
  explicit CorePeripherals(Machine& machine);

  NvicModel nvic;
  ScbModel scb;
  SysTickModel systick;
  MpuModel mpu;
};

}  // namespace sim
