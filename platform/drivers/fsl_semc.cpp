#include "drivers/fsl_semc.h"

#include <bit>

#include "drivers/fsl_clock.h"
#include "drivers/fw_assert.h"

namespace {

constexpr std::uint32_t kNsPerSecond = 1000000000u;
constexpr std::uint32_t kMinMemoryKbytes = 4u;  // region size = 4 KB << BR.MS
constexpr std::uint32_t kMaxMemoryKbytes = 4u * 1024u * 1024u;
constexpr std::uint32_t kMaxTimerPeriods = 256u;  // PRESCALE, RT and UT: a field of 0 means 256

constexpr std::uint16_t kCmdModeSet = 0xAu;
constexpr std::uint16_t kCmdAutoRefresh = 0xCu;
constexpr std::uint16_t kCmdPrechargeAll = 0xFu;
// The SDRAM's power-up sequence.
constexpr std::uint16_t kInitCommands[] = {kCmdPrechargeAll, kCmdAutoRefresh, kCmdAutoRefresh, kCmdModeSet};

static_assert(std::bit_cast<std::uint32_t>(semc_queueb_weight_struct_t{8, 8, 0x20, 0x0F, 0x20}) == 0x200F2088u,
              "queue-B weight fields must fill the BMCR1 word from its least significant bit");

// Whole SEMC clocks that cover `ns`, in the timing fields' encoding of clocks minus one.
std::uint32_t clocks_minus_one(std::uint32_t ns, std::uint32_t clkSrc_Hz) {
  const std::uint64_t clocks = (static_cast<std::uint64_t>(ns) * clkSrc_Hz + kNsPerSecond - 1u) / kNsPerSecond;
  return clocks == 0u ? 0u : static_cast<std::uint32_t>(clocks - 1u);
}

// BR.MS: the smallest region of 4 KB << MS that holds the device.
std::uint32_t region_size_code(std::uint32_t kbytes) {
  std::uint32_t code = 0u;
  while ((kMinMemoryKbytes << code) < kbytes) ++code;
  return code;
}

bool valid_timer_periods(std::uint32_t periods) { return periods >= 1u && periods <= kMaxTimerPeriods; }

// One command to the device through the IP command interface; waits until the controller
// reports it done or failed.
status_t send_ip_command(SEMC_Type* base, std::uint32_t address, std::uint16_t command, std::uint32_t data,
                         std::uint32_t dataBytes) {
  base->IPCR0 = address;
  base->IPCR1 = SEMC_IPCR1_DATSZ(dataBytes);
  base->IPCR2 = 0u;
  if (command == kCmdModeSet) base->IPTXDAT = data;
  base->IPCMD = SEMC_IPCMD_KEY(SEMC_IPCMD_KEY_VALUE) | SEMC_IPCMD_CMD(command);

  constexpr std::uint32_t kDone = SEMC_INTR_IPCMDDONE_MASK | SEMC_INTR_IPCMDERR_MASK;
  std::uint32_t status;
  do {
    status = base->INTR;
  } while ((status & kDone) == 0u);
  base->INTR = kDone;
  if ((status & SEMC_INTR_IPCMDERR_MASK) != 0u) return kStatus_SEMC_IpCommandExecutionError;
  return kStatus_Success;
}

}  // namespace

void SEMC_GetDefaultConfig(semc_config_t* config) {
  FW_ASSERT(config != nullptr);
  config->dqsMode = kSEMC_Loopbackinternal;
  config->cmdTimeoutCycles = 0u;
  config->busTimeoutCycles = 0x1Fu;
  config->queueWeight.queueaWeight = 0x00104085u;
  config->queueWeight.queuebWeight.queuebValue = 0x40602485u;
}

void SEMC_Init(SEMC_Type* base, const semc_config_t* config) {
  FW_ASSERT(config != nullptr);
  CLOCK_EnableClock(kCLOCK_Semc);
  CLOCK_EnableClock(kCLOCK_SemcExsc);

  for (reg32& region : base->BR) region = 0u;

  base->MCR |= SEMC_MCR_SWRST_MASK;
  while ((base->MCR & SEMC_MCR_SWRST_MASK) != 0u) {
  }

  base->MCR = (base->MCR & ~(SEMC_MCR_DQSMD_MASK | SEMC_MCR_CTO_MASK | SEMC_MCR_BTO_MASK)) |
              SEMC_MCR_DQSMD(config->dqsMode) | SEMC_MCR_CTO(config->cmdTimeoutCycles) |
              SEMC_MCR_BTO(config->busTimeoutCycles);
  base->BMCR0 = config->queueWeight.queueaWeight;
  base->BMCR1 = std::bit_cast<std::uint32_t>(config->queueWeight.queuebWeight);
  base->MCR &= ~SEMC_MCR_MDIS_MASK;
}

status_t SEMC_ConfigureSDRAM(SEMC_Type* base, semc_sdram_cs_t cs, const semc_sdram_config_t* config,
                             std::uint32_t clkSrc_Hz) {
  FW_ASSERT(config != nullptr);
  FW_ASSERT(clkSrc_Hz != 0u && clkSrc_Hz <= kNsPerSecond);
  FW_ASSERT(config->refreshBurstLen >= 1u && config->refreshBurstLen <= 8u);

  if (config->address < SEMC_STARTADDRESS || config->address > SEMC_ENDADDRESS) {
    return kStatus_SEMC_InvalidBaseAddress;
  }
  if (config->csxPinMux == kSEMC_MUXA8) return kStatus_SEMC_InvalidSwPinmuxSelection;

  // The refresh timer counts in prescaler periods of PRESCALE x 16 clocks. The nanoseconds per
  // clock are truncated first, and the periods below are divided by that same truncated figure.
  const std::uint32_t nsPerClock = kNsPerSecond / clkSrc_Hz;
  const std::uint32_t prescale = config->tPrescalePeriod_Ns / 16u / nsPerClock;
  // A field of 0 would mean the longest period, not the shortest: zero counts are refused too.
  if (!valid_timer_periods(prescale)) return kStatus_SEMC_InvalidTimerSetting;
  const std::uint32_t refresh = config->refreshPeriod_nsPerRow / config->tPrescalePeriod_Ns;
  const std::uint32_t urgent = config->refreshUrgThreshold / config->tPrescalePeriod_Ns;
  if (!valid_timer_periods(refresh) || !valid_timer_periods(urgent)) return kStatus_SEMC_InvalidTimerSetting;
  const std::uint32_t idle = config->tIdleTimeout_Ns / config->tPrescalePeriod_Ns;

  if (config->memsize_kbytes < kMinMemoryKbytes || config->memsize_kbytes > kMaxMemoryKbytes) {
    return kStatus_SEMC_InvalidMemorySize;
  }

  // Chip select 0 has its own pin; the others are routed to the chosen configurable pin.
  if (cs != kSEMC_SDRAM_CS0) {
    const std::uint32_t field = SEMC_IOCR_MUX_CSX0_MASK >> SEMC_IOCR_MUX_CSX0_SHIFT;
    base->IOCR = (base->IOCR & ~(field << config->csxPinMux)) | (static_cast<std::uint32_t>(cs) << config->csxPinMux);
  }
  base->BR[cs] = (config->address & SEMC_BR_BA_MASK) | SEMC_BR_MS(region_size_code(config->memsize_kbytes)) |
                 SEMC_BR_VLD_MASK;
  base->SDRAMCR0 = SEMC_SDRAMCR0_PS(config->portSize) | SEMC_SDRAMCR0_BL(config->burstLen) |
                   SEMC_SDRAMCR0_COL(config->columnAddrBitNum) | SEMC_SDRAMCR0_CL(config->casLatency);
  base->SDRAMCR1 = SEMC_SDRAMCR1_PRE2ACT(clocks_minus_one(config->tPrecharge2Act_Ns, clkSrc_Hz)) |
                   SEMC_SDRAMCR1_ACT2RW(clocks_minus_one(config->tAct2ReadWrite_Ns, clkSrc_Hz)) |
                   SEMC_SDRAMCR1_RFRC(clocks_minus_one(config->tRefreshRecovery_Ns, clkSrc_Hz)) |
                   SEMC_SDRAMCR1_WRC(clocks_minus_one(config->tWriteRecovery_Ns, clkSrc_Hz)) |
                   SEMC_SDRAMCR1_CKEOFF(clocks_minus_one(config->tCkeOff_Ns, clkSrc_Hz)) |
                   SEMC_SDRAMCR1_ACT2PRE(clocks_minus_one(config->tAct2Prechage_Ns, clkSrc_Hz));
  base->SDRAMCR2 = SEMC_SDRAMCR2_SRRC(clocks_minus_one(config->tSelfRefRecovery_Ns, clkSrc_Hz)) |
                   SEMC_SDRAMCR2_REF2REF(clocks_minus_one(config->tRefresh2Refresh_Ns, clkSrc_Hz)) |
                   SEMC_SDRAMCR2_ACT2ACT(clocks_minus_one(config->tAct2Act_Ns, clkSrc_Hz)) |
                   SEMC_SDRAMCR2_ITO(idle);
  // A count of 256 is written as 0, which the controller reads as 256.
  base->SDRAMCR3 = SEMC_SDRAMCR3_REBL(config->refreshBurstLen - 1u) | SEMC_SDRAMCR3_PRESCALE(prescale) |
                   SEMC_SDRAMCR3_RT(refresh) | SEMC_SDRAMCR3_UT(urgent);

  const std::uint32_t dataBytes = config->portSize == kSEMC_PortSize16Bit ? 2u : 1u;
  const std::uint32_t mode = config->burstLen | (static_cast<std::uint32_t>(config->casLatency) << 4);
  for (const std::uint16_t command : kInitCommands) {
    const status_t status = send_ip_command(base, config->address, command, mode, dataBytes);
    if (status != kStatus_Success) return status;
  }

  base->SDRAMCR3 |= SEMC_SDRAMCR3_REN_MASK;
  return kStatus_Success;
}
