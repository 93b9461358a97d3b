/*
 * Start-up code run before the program: enables the FPU, points VTOR at the vector table, stops
 * WDOG1, WDOG2, RTWDOG and SysTick, turns both caches on, then calls the hook.
 */
#include "device/system_init.h"

#include "core/cm7.h"
#include "device/rtwdog.h"
#include "device/vector_table.h"
#include "device/wdog.h"

namespace {
constexpr std::uint32_t kRtwdogUpdateKey = 0xD928C520u;
}

extern "C" void SystemInit() {
  // Full CP10/CP11 access must come before any floating-point instruction runs.
  SCB->CPACR |= SCB_CPACR_CP10_CP11_FULL;
  SCB->VTOR = vector_table_address();

  // Clearing PDE stops each power-down counter left running from reset.
  WDOG1->WMCR &= static_cast<std::uint16_t>(~WDOG_WMCR_PDE_MASK);
  WDOG2->WMCR &= static_cast<std::uint16_t>(~WDOG_WMCR_PDE_MASK);
  if ((WDOG1->WCR & WDOG_WCR_WDE_MASK) != 0) WDOG1->WCR &= static_cast<std::uint16_t>(~WDOG_WCR_WDE_MASK);
  if ((WDOG2->WCR & WDOG_WCR_WDE_MASK) != 0) WDOG2->WCR &= static_cast<std::uint16_t>(~WDOG_WCR_WDE_MASK);

  // The update key goes to CNT before TOVAL and CS are written; CS keeps its other bits, clears EN
  // and sets UPDATE.
  RTWDOG->CNT = kRtwdogUpdateKey;
  RTWDOG->TOVAL = 0xFFFFu;
  RTWDOG->CS = (RTWDOG->CS & ~RTWDOG_CS_EN_MASK) | RTWDOG_CS_UPDATE_MASK;

  if ((SysTick->CTRL & SysTick_CTRL_ENABLE_Msk) != 0) SysTick->CTRL &= ~SysTick_CTRL_ENABLE_Msk;

  // CCR is checked first so a cache that is already on is not enabled again.
  if ((SCB->CCR & SCB_CCR_IC_Msk) == 0) SCB_EnableICache();
  if ((SCB->CCR & SCB_CCR_DC_Msk) == 0) SCB_EnableDCache();

  SystemInitHook();
}

// The default hook does nothing; SystemInit calls it last, with the caches already on.
extern "C" void SystemInitHook() {}
