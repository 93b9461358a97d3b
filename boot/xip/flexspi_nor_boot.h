// The image vector table and boot data that the boot ROM reads behind the configuration block
// (the chip's published boot format), and the device configuration data they name.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t IVT_MAJOR_VERSION = 0x4u;
inline constexpr std::uint32_t IVT_MINOR_VERSION = 0x1u;
inline constexpr std::uint32_t IVT_VERSION(std::uint32_t major, std::uint32_t minor) {
  return ((major & 0xFu) << 4) | (minor & 0xFu);
}
inline constexpr std::uint32_t IVT_TAG_HEADER = 0xD1u;
inline constexpr std::uint32_t IVT_SIZE = 0x2000u;  // 0x0020, stored big-endian
inline constexpr std::uint32_t IVT_PAR = IVT_VERSION(IVT_MAJOR_VERSION, IVT_MINOR_VERSION);
inline constexpr std::uint32_t IVT_HEADER = IVT_TAG_HEADER | (IVT_SIZE << 8) | (IVT_PAR << 24);
inline constexpr std::uint32_t IVT_RSVD = 0u;

inline constexpr std::uint32_t FLASH_BASE = 0x60000000u;
inline constexpr std::uint32_t BOARD_FLASH_SIZE = 0x1000000u;
inline constexpr std::uint32_t FLASH_SIZE = BOARD_FLASH_SIZE;
inline constexpr std::uint32_t IMAGE_ENTRY_ADDRESS = 0x60002000u;  // the loader's vector table
inline constexpr std::uint32_t BOOT_DATA_ADDRESS = 0x60001020u;
inline constexpr std::uint32_t IVT_ADDRESS = 0x60001000u;
inline constexpr std::uint32_t CSF_ADDRESS = 0u;
inline constexpr std::uint32_t PLUGIN_FLAG = 0u;

inline constexpr std::uint32_t DCD_TAG_HEADER = 0xD2u;
inline constexpr std::uint32_t DCD_VERSION = 0x40u;
inline constexpr std::uint32_t DCD_ARRAY_SIZE = 1u;

// The dcd field holds the address of dcd_data, a link-time address that only a pointer can
// carry as constant data; the record is exactly 32 bytes on the chip.
struct ivt {
  std::uint32_t hdr;
  std::uint32_t entry;
  std::uint32_t reserved1;
  const std::uint8_t* dcd;
  std::uint32_t boot_data;
  std::uint32_t self;
  std::uint32_t csf;
  std::uint32_t reserved2;
};

struct BOOT_DATA_T {
  std::uint32_t start;
  std::uint32_t size;
  std::uint32_t plugin;
  std::uint32_t placeholder;
};

static_assert(sizeof(BOOT_DATA_T) == 16);

extern "C" const ivt image_vector_table;
extern "C" const BOOT_DATA_T boot_data;
extern "C" const std::uint8_t dcd_data[DCD_ARRAY_SIZE];
