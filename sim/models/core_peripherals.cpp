/*
 * Builds the four core register models and maps each onto the machine's bus at its fixed base and
 * size.
 */
#include "models/core_peripherals.h"

namespace sim {

CorePeripherals::CorePeripherals(Machine& machine)
    : nvic(machine), scb(machine), systick(machine), mpu(machine) {
  Bus& bus = machine.bus();
  bus.attach(NvicModel::kBase, NvicModel::kSize, nvic);
  bus.attach(ScbModel::kBase, ScbModel::kSize, scb);
  // A second, high address range maps to the same SCB model.
  bus.attach(ScbModel::kHighBase, ScbModel::kHighSize, scb, ScbModel::kBase);
  bus.attach(SysTickModel::kBase, SysTickModel::kSize, systick);
  bus.attach(MpuModel::kBase, MpuModel::kSize, mpu);
}

}  // namespace sim
