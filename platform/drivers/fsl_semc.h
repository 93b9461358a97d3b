// SEMC driver: the controller's set-up and the configuration of an SDR SDRAM on one of its
// chip selects, including the device's initialisation commands.
#pragma once

#include <cstdint>

#include "device/semc.h"
#include "drivers/fsl_common.h"

enum _semc_status {
  kStatus_SEMC_IpCommandExecutionError = MAKE_STATUS(kStatusGroup_SEMC, 1),
  kStatus_SEMC_InvalidMemorySize = MAKE_STATUS(kStatusGroup_SEMC, 3),
  kStatus_SEMC_InvalidSwPinmuxSelection = MAKE_STATUS(kStatusGroup_SEMC, 7),
  kStatus_SEMC_InvalidBaseAddress = MAKE_STATUS(kStatusGroup_SEMC, 10),
  kStatus_SEMC_InvalidTimerSetting = MAKE_STATUS(kStatusGroup_SEMC, 11),
};

// ---- controller -----------------------------------------------------------------------------

enum semc_dqs_mode_t : std::uint8_t {
  kSEMC_Loopbackinternal = 0,  // read strobe looped back inside the controller
  kSEMC_Loopbackdqspad = 1,    // read strobe looped back from the DQS pad
};

// Arbitration weights of the non-queue port, the BMCR0 word.
typedef std::uint32_t semc_queuea_weight_t;

// Arbitration weights of the queue port, least significant field first; the word lands in
// BMCR1 unchanged (slaveHitSwith in WPH, weightPagehit in WRWS).
struct semc_queueb_weight_struct_t {
  std::uint32_t qos : 4;
  std::uint32_t aging : 4;
  std::uint32_t slaveHitSwith : 8;
  std::uint32_t weightPagehit : 8;
  std::uint32_t bankRotation : 8;
};

union semc_queueb_weight_t {
  semc_queueb_weight_struct_t queuebConfig;
  std::uint32_t queuebValue;
};

struct semc_axi_queueweight_t {
  semc_queuea_weight_t queueaWeight;
  semc_queueb_weight_t queuebWeight;
};

struct semc_config_t {
  semc_dqs_mode_t dqsMode;
  std::uint8_t cmdTimeoutCycles;
  std::uint8_t busTimeoutCycles;
  semc_axi_queueweight_t queueWeight;
};

void SEMC_GetDefaultConfig(semc_config_t* config);
// Opens the controller's clock gates, clears every chip-select region, resets the controller,
// programs it from `config` and enables it.
void SEMC_Init(SEMC_Type* base, const semc_config_t* config);

// ---- SDRAM ----------------------------------------------------------------------------------

enum semc_sdram_cs_t : std::uint8_t {
  kSEMC_SDRAM_CS0 = 0,
  kSEMC_SDRAM_CS1 = 1,
  kSEMC_SDRAM_CS2 = 2,
  kSEMC_SDRAM_CS3 = 3,
};

// A configurable SEMC pin, by the position of its selector in IOCR.
enum semc_iomux_pin : std::uint8_t {
  kSEMC_MUXA8 = SEMC_IOCR_MUX_A8_SHIFT,
  kSEMC_MUXCSX0 = SEMC_IOCR_MUX_CSX0_SHIFT,
  kSEMC_MUXCSX1 = SEMC_IOCR_MUX_CSX1_SHIFT,
  kSEMC_MUXCSX2 = SEMC_IOCR_MUX_CSX2_SHIFT,
  kSEMC_MUXCSX3 = SEMC_IOCR_MUX_CSX3_SHIFT,
  kSEMC_MUXRDY = SEMC_IOCR_MUX_RDY_SHIFT,
};

enum smec_port_size_t : std::uint8_t {
  kSEMC_PortSize8Bit = 0,
  kSEMC_PortSize16Bit = 1,
};

enum sem_sdram_burst_len_t : std::uint8_t {
  kSEMC_Sdram_BurstLen1 = 0,
  kSEMC_Sdram_BurstLen2 = 1,
  kSEMC_Sdram_BurstLen4 = 2,
  kSEMC_Sdram_BurstLen8 = 3,
};

enum semc_sdram_column_bit_num_t : std::uint8_t {
  kSEMC_SdramColunm_12bit = 0,
  kSEMC_SdramColunm_11bit = 1,
  kSEMC_SdramColunm_10bit = 2,
  kSEMC_SdramColunm_9bit = 3,
};

enum semc_caslatency_t : std::uint8_t {
  kSEMC_LatencyOne = 1,
  kSEMC_LatencyTwo = 2,
  kSEMC_LatencyThree = 3,
};

// One SDRAM device. Times are in nanoseconds; the driver converts them to whole SEMC clocks.
struct semc_sdram_config_t {
  semc_iomux_pin csxPinMux;  // the pin that carries a chip select other than 0
  std::uint32_t address;
  std::uint32_t memsize_kbytes;
  smec_port_size_t portSize;
  sem_sdram_burst_len_t burstLen;
  semc_sdram_column_bit_num_t columnAddrBitNum;
  semc_caslatency_t casLatency;
  std::uint8_t tPrecharge2Act_Ns;
  std::uint8_t tAct2ReadWrite_Ns;
  std::uint8_t tRefreshRecovery_Ns;
  std::uint8_t tWriteRecovery_Ns;
  std::uint8_t tCkeOff_Ns;
  std::uint8_t tAct2Prechage_Ns;
  std::uint8_t tSelfRefRecovery_Ns;
  std::uint8_t tRefresh2Refresh_Ns;
  std::uint8_t tAct2Act_Ns;
  std::uint32_t tPrescalePeriod_Ns;  // period of the refresh timer's prescaler
  std::uint32_t tIdleTimeout_Ns;
  std::uint32_t refreshPeriod_nsPerRow;
  std::uint32_t refreshUrgThreshold;
  std::uint8_t refreshBurstLen;  // rows refreshed per refresh burst, 1..8
};

// Maps the device at `config->address` on chip select `cs`, programs its geometry, timing and
// refresh, and initialises it: precharge all, two auto-refreshes, mode-register set. Checks the
// configuration before it writes anything. clkSrc_Hz is the SEMC root clock.
status_t SEMC_ConfigureSDRAM(SEMC_Type* base, semc_sdram_cs_t cs, const semc_sdram_config_t* config,
                             std::uint32_t clkSrc_Hz);
