#include "board/board.h"

#include <cstring>

#include "device/rt1052.h"
#include "drivers/fsl_clock.h"
#include "drivers/fsl_semc.h"

namespace {

struct mpu_region_t {
  std::uint32_t rbar;
  std::uint32_t rasr;
};

// Normal memory: TEX 0 with C and B; B 0 makes a region write-through. Device memory: TEX 2.
constexpr std::uint32_t region(std::uint32_t tex, std::uint32_t cacheable, std::uint32_t bufferable,
                               std::uint32_t size) {
  return ARM_MPU_RASR(0u, ARM_MPU_AP_FULL, tex, 0u, cacheable, bufferable, 0u, size);
}

// Where regions overlap the higher number decides.
constexpr mpu_region_t kMpuRegions[] = {
    {ARM_MPU_RBAR(0u, 0xC0000000u), region(2u, 0u, 0u, ARM_MPU_REGION_SIZE_512MB)},  // SEMC window above SDRAM
    {ARM_MPU_RBAR(1u, 0x80000000u), region(2u, 0u, 0u, ARM_MPU_REGION_SIZE_1GB)},    // external memory
    {ARM_MPU_RBAR(2u, 0x60000000u), region(0u, 1u, 1u, ARM_MPU_REGION_SIZE_512MB)},  // serial NOR flash
    {ARM_MPU_RBAR(3u, 0x00000000u), region(2u, 0u, 0u, ARM_MPU_REGION_SIZE_1GB)},    // code and on-chip space
    {ARM_MPU_RBAR(4u, 0x00000000u), region(0u, 1u, 1u, ARM_MPU_REGION_SIZE_128KB)},  // instruction TCM
    {ARM_MPU_RBAR(5u, 0x20000000u), region(0u, 1u, 1u, ARM_MPU_REGION_SIZE_128KB)},  // data TCM
    {ARM_MPU_RBAR(6u, 0x20200000u), region(0u, 1u, 1u, ARM_MPU_REGION_SIZE_256KB)},  // on-chip RAM
    {ARM_MPU_RBAR(7u, 0x80000000u), region(0u, 1u, 1u, ARM_MPU_REGION_SIZE_32MB)},   // SDRAM
    // Upper SDRAM half, write-through: the LCD controller reads the frame buffers there
    // without any cache maintenance.
    {ARM_MPU_RBAR(8u, 0x81000000u), region(0u, 1u, 0u, ARM_MPU_REGION_SIZE_16MB)},
};

}  // namespace

void BOARD_ConfigMPU(void) {
  if ((SCB->CCR & SCB_CCR_IC_Msk) != 0u) SCB_DisableICache();
  if ((SCB->CCR & SCB_CCR_DC_Msk) != 0u) SCB_DisableDCache();

  ARM_MPU_Disable();
  for (const mpu_region_t& r : kMpuRegions) {
    MPU->RBAR = r.rbar;
    MPU->RASR = r.rasr;
  }
  ARM_MPU_Enable(MPU_CTRL_PRIVDEFENA_Msk);

  // The data cache was cleaned when it went off, so invalidating it loses nothing.
  SCB_EnableDCache();
  SCB_EnableICache();
}

status_t BOARD_InitSEMC(void) {
  semc_config_t config;
  semc_sdram_config_t sdramconfig;
  const std::uint32_t clockFrq = CLOCK_GetFreq(kCLOCK_SemcClk);

  std::memset(&config, 0, sizeof(semc_config_t));
  std::memset(&sdramconfig, 0, sizeof(semc_sdram_config_t));

  SEMC_GetDefaultConfig(&config);
  config.queueWeight.queuebWeight.queuebConfig.qos = 8u;
  config.queueWeight.queuebWeight.queuebConfig.aging = 8u;
  config.queueWeight.queuebWeight.queuebConfig.slaveHitSwith = 0x20u;
  config.queueWeight.queuebWeight.queuebConfig.weightPagehit = 0x0Fu;
  config.queueWeight.queuebWeight.queuebConfig.bankRotation = 0x20u;
  config.dqsMode = kSEMC_Loopbackdqspad;  // the DQS pad has its input path forced on
  SEMC_Init(SEMC, &config);

  sdramconfig.csxPinMux = kSEMC_MUXCSX0;
  sdramconfig.address = 0x80000000u;
  sdramconfig.memsize_kbytes = 32u * 1024u;
  sdramconfig.portSize = kSEMC_PortSize16Bit;
  sdramconfig.burstLen = kSEMC_Sdram_BurstLen8;
  sdramconfig.columnAddrBitNum = kSEMC_SdramColunm_9bit;
  sdramconfig.casLatency = kSEMC_LatencyThree;
  sdramconfig.tPrecharge2Act_Ns = 18u;
  sdramconfig.tAct2ReadWrite_Ns = 18u;
  sdramconfig.tRefreshRecovery_Ns = 72u;
  sdramconfig.tWriteRecovery_Ns = 12u;
  sdramconfig.tCkeOff_Ns = 42u;
  sdramconfig.tAct2Prechage_Ns = 42u;
  sdramconfig.tSelfRefRecovery_Ns = 67u;
  sdramconfig.tRefresh2Refresh_Ns = 60u;
  sdramconfig.tAct2Act_Ns = 60u;
  // Nanoseconds per clock first, truncated: 160 x (1e9 / clock) stays within 32 bits. A clock of
  // 0 (which the clock set-up never leaves) is not divided by here; the driver's check stops it.
  sdramconfig.tPrescalePeriod_Ns = clockFrq == 0u ? 0u : 160u * (1000000000u / clockFrq);
  sdramconfig.refreshPeriod_nsPerRow = 7812u;
  sdramconfig.refreshUrgThreshold = sdramconfig.refreshPeriod_nsPerRow;
  sdramconfig.refreshBurstLen = 1u;

  return SEMC_ConfigureSDRAM(SEMC, kSEMC_SDRAM_CS0, &sdramconfig, clockFrq);
}
