// The FlexSPI NOR configuration block that the boot ROM reads at the start of the flash to set
// up FlexSPI for reading the rest of the image (the chip's published boot format).
#pragma once

#include <cstdint>

inline constexpr std::uint32_t FLEXSPI_CFG_BLK_TAG = 0x42464346u;      // "FCFB"
inline constexpr std::uint32_t FLEXSPI_CFG_BLK_VERSION = 0x56010400u;  // 1.4.0

enum : std::uint8_t { kFlexSPIReadSampleClk_LoopbackInternally = 0, kFlexSPIReadSampleClk_LoopbackFromDqsPad = 1 };
enum : std::uint8_t { kSerialFlash_1Pad = 1, kSerialFlash_2Pads = 2, kSerialFlash_4Pads = 4, kSerialFlash_8Pads = 8 };
// Serial clock codes: the block stores a code, not a frequency, so 100 MHz is written as 6.
enum : std::uint8_t { kFlexSpiSerialClk_30MHz = 1, kFlexSpiSerialClk_50MHz = 2, kFlexSpiSerialClk_60MHz = 3,
                      kFlexSpiSerialClk_75MHz = 4, kFlexSpiSerialClk_80MHz = 5, kFlexSpiSerialClk_100MHz = 6 };

// Lookup-table instructions: opcode in bits 15..10, pad count code in 9..8, operand in 7..0;
// two per word, the lower half first.
inline constexpr std::uint32_t CMD_SDR = 0x01u;
inline constexpr std::uint32_t RADDR_SDR = 0x02u;
inline constexpr std::uint32_t READ_SDR = 0x09u;
inline constexpr std::uint32_t DUMMY_SDR = 0x0Cu;
inline constexpr std::uint32_t STOP = 0x00u;
inline constexpr std::uint32_t FLEXSPI_1PAD = 0u;
inline constexpr std::uint32_t FLEXSPI_4PAD = 2u;
// Index of the read sequence in lookupTable; qspiflash_config writes its quad read instructions
// first in the table.
inline constexpr std::uint32_t NOR_CMD_LUT_SEQ_IDX_READ = 0u;

// Packs two instructions into one word, the first in bits 15..0. Example: (CMD_SDR, FLEXSPI_1PAD,
// 0xEB, RADDR_SDR, FLEXSPI_4PAD, 0x18) gives 0x04EB low and 0x0A18 high, so 0x0A1804EB. Only the
// operands are masked, so cmd must stay within 0x3F and pad within 3, or they spill into the
// neighbouring field.
constexpr std::uint32_t FLEXSPI_LUT_SEQ(std::uint32_t cmd0, std::uint32_t pad0, std::uint32_t op0, std::uint32_t cmd1,
                                        std::uint32_t pad1, std::uint32_t op1) {
  return ((cmd0 << 10) | (pad0 << 8) | (op0 & 0xFFu)) | (((cmd1 << 10) | (pad1 << 8) | (op1 & 0xFFu)) << 16);
}

struct flexspi_lut_seq_t {
  std::uint8_t seqNum;
  std::uint8_t seqId;
  std::uint16_t reserved;
};

// Field order, widths and reserved words follow the boot ROM's layout and total 448 bytes, checked
// below; moving or resizing any field shifts every later offset the ROM reads.
struct flexspi_mem_config_t {
  std::uint32_t tag;
  std::uint32_t version;
  std::uint32_t reserved0;
  std::uint8_t readSampleClkSrc;
  std::uint8_t csHoldTime;
  std::uint8_t csSetupTime;
  std::uint8_t columnAddressWidth;
  std::uint8_t deviceModeCfgEnable;
  std::uint8_t deviceModeType;
  std::uint16_t waitTimeCfgCommands;
  flexspi_lut_seq_t deviceModeSeq;
  std::uint32_t deviceModeArg;
  std::uint8_t configCmdEnable;
  std::uint8_t configModeType[3];
  flexspi_lut_seq_t configCmdSeqs[3];
  std::uint32_t reserved1;
  std::uint32_t configCmdArgs[3];
  std::uint32_t reserved2;
  std::uint32_t controllerMiscOption;
  std::uint8_t deviceType;
  std::uint8_t sflashPadType;
  std::uint8_t serialClkFreq;
  std::uint8_t lutCustomSeqEnable;
  std::uint32_t reserved3[2];
  std::uint32_t sflashA1Size;
  std::uint32_t sflashA2Size;
  std::uint32_t sflashB1Size;
  std::uint32_t sflashB2Size;
  std::uint32_t csPadSettingOverride;
  std::uint32_t sclkPadSettingOverride;
  std::uint32_t dataPadSettingOverride;
  std::uint32_t dqsPadSettingOverride;
  std::uint32_t timeoutInMs;
  std::uint32_t commandInterval;
  std::uint16_t dataValidTime[2];
  std::uint16_t busyOffset;
  std::uint16_t busyBitPolarity;
  // Sixty-four words of packed instructions, two per word, filled with FLEXSPI_LUT_SEQ.
  std::uint32_t lookupTable[64];
  flexspi_lut_seq_t lutCustomSeq[12];
  std::uint32_t reserved4[4];
};

// The 448-byte memConfig followed by 64 bytes of NOR fields (five words of sizes and flags plus
// eleven reserved words), 512 in all.
struct flexspi_nor_config_t {
  flexspi_mem_config_t memConfig;
  std::uint32_t pageSize;
  std::uint32_t sectorSize;
  std::uint8_t ipcmdSerialClkFreq;
  std::uint8_t isUniformBlockSize;
  std::uint8_t reserved0[2];
  std::uint8_t serialNorType;
  std::uint8_t needExitNoCmdMode;
  std::uint8_t halfClkForNonReadCmd;
  std::uint8_t needRestoreNoCmdMode;
  std::uint32_t blockSize;
  std::uint32_t reserve2[11];
};

// Fails the build if padding or a field change alters the sizes the boot ROM expects.
static_assert(sizeof(flexspi_mem_config_t) == 448 && sizeof(flexspi_nor_config_t) == 512);

// extern "C" keeps the name unmangled, matching the definition in flexspi_nor_config.cpp.
extern "C" const flexspi_nor_config_t qspiflash_config;
