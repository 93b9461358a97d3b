// The boot loader's run-time logic: bring the board up, copy the application image to the
// start of the SDRAM and hand the processor over to it for good. No console, no input, no error
// path: whatever the bring-up returns, the copy and the jump happen.
#include <cstdint>
#include <cstring>

#include "board/board.h"
#include "board/clock_config.h"
#include "board/pin_mux.h"
#include "core/cm7.h"
#include "source/app.h"
#include "source/handoff.h"

int main() {
  auto* const dstAppAddress = reinterpret_cast<std::uint32_t*>(0x80000000u);

  BOARD_ConfigMPU();
  BOARD_InitBootPins();
  BOARD_InitBootClocks();
  (void)BOARD_InitSEMC();

  // The data cache goes off, cleaned and invalidated, and stays off through the copy, so every
  // word of the image reaches the SDRAM and the application may invalidate without a clean.
  SCB_DisableDCache();
  SCB_EnableICache();

  std::memcpy(dstAppAddress, VEDUZuravERADO_zir, sizeof(VEDUZuravERADO_zir));

  // Read back from the SDRAM, not from the flash array: through volatile accesses, so that no
  // compiler may take them from the array it knows the copy came from.
  const volatile std::uint32_t* const copied = dstAppAddress;
  const std::uint32_t appStackPointer = copied[0];
  const std::uint32_t appEntryAddress = copied[1] + 4u;
  enter_image(appStackPointer, appEntryAddress);
}
