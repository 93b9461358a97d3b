// FlexIO's registers as the module (flexio.cpp) and the I2C master built on its shifters and
// timers (flexio_i2c.cpp) both read them: the one table, the indices, and the fields they decode.
#pragma once

#include <cstdint>

#include "device/fields/flexio.h"
#include "models/register_bank.h"

namespace sim::flexio {

inline constexpr int kShifters = 4, kTimers = 4;
inline constexpr int kViews = 7;  // of each shifter's buffer: SHIFTBUF, BIS, BYS, BBS, NBS, HWS, NIS

inline constexpr std::uint32_t kCtrlBits = FLEXIO_CTRL_DOZEN_MASK | FLEXIO_CTRL_DBGE_MASK | FLEXIO_CTRL_FASTACC_MASK |
                                           FLEXIO_CTRL_SWRST_MASK | FLEXIO_CTRL_FLEXEN_MASK;
inline constexpr std::uint32_t kShiftctlBits = FLEXIO_SHIFTCTL_TIMSEL_MASK | FLEXIO_SHIFTCTL_TIMPOL_MASK |
                                               FLEXIO_SHIFTCTL_PINCFG_MASK | FLEXIO_SHIFTCTL_PINSEL_MASK |
                                               FLEXIO_SHIFTCTL_PINPOL_MASK | FLEXIO_SHIFTCTL_SMOD_MASK;
inline constexpr std::uint32_t kShiftcfgBits =
    FLEXIO_SHIFTCFG_PWIDTH_MASK | FLEXIO_SHIFTCFG_INSRC_MASK | FLEXIO_SHIFTCFG_SSTOP_MASK | FLEXIO_SHIFTCFG_SSTART_MASK;
inline constexpr std::uint32_t kTimctlBits =
    FLEXIO_TIMCTL_TRGSEL_MASK | FLEXIO_TIMCTL_TRGPOL_MASK | FLEXIO_TIMCTL_TRGSRC_MASK | FLEXIO_TIMCTL_PINCFG_MASK |
    FLEXIO_TIMCTL_PINSEL_MASK | FLEXIO_TIMCTL_PINPOL_MASK | FLEXIO_TIMCTL_TIMOD_MASK;
inline constexpr std::uint32_t kTimcfgBits =
    FLEXIO_TIMCFG_TIMOUT_MASK | FLEXIO_TIMCFG_TIMDEC_MASK | FLEXIO_TIMCFG_TIMRST_MASK | FLEXIO_TIMCFG_TIMDIS_MASK |
    FLEXIO_TIMCFG_TIMENA_MASK | FLEXIO_TIMCFG_TSTOP_MASK | FLEXIO_TIMCFG_TSTART_MASK;

// One register of each shifter or timer.
constexpr Register four(const char* name, std::uint32_t offset, std::uint32_t writable) {
  return {.name = name, .offset = offset, .writable = writable, .count = 4};
}

// Everything but VERID and PARAM resets to 0.
inline constexpr auto kRegisters = register_table({
    {"VERID", 0x000, FLEXIO_VERID_MAJOR(1) | FLEXIO_VERID_MINOR(1) | FLEXIO_VERID_FEATURE(1), 0},
    {"PARAM", 0x004,
     FLEXIO_PARAM_TRIGGER(2) | FLEXIO_PARAM_PIN(32) | FLEXIO_PARAM_TIMER(kTimers) | FLEXIO_PARAM_SHIFTER(kShifters), 0},
    {"CTRL", 0x008, 0, kCtrlBits},
    {"PIN", 0x00C, 0, 0},
    {"SHIFTSTAT", 0x010, 0, FLEXIO_SHIFTSTAT_SSF_MASK, WriteKind::OneToClear},
    {"SHIFTERR", 0x014, 0, FLEXIO_SHIFTERR_SEF_MASK, WriteKind::OneToClear},
    {"TIMSTAT", 0x018, 0, FLEXIO_TIMSTAT_TSF_MASK, WriteKind::OneToClear},
    {"SHIFTSIEN", 0x020, 0, FLEXIO_SHIFTSIEN_SSIE_MASK},
    {"SHIFTEIEN", 0x024, 0, FLEXIO_SHIFTEIEN_SEIE_MASK},
    {"TIMIEN", 0x028, 0, FLEXIO_TIMIEN_TEIE_MASK},
    {"SHIFTSDEN", 0x030, 0, FLEXIO_SHIFTSDEN_SSDE_MASK},
    {"SHIFTSTATE", 0x040, 0, FLEXIO_SHIFTSTATE_STATE_MASK},
    four("SHIFTCTL", 0x080, kShiftctlBits),
    four("SHIFTCFG", 0x100, kShiftcfgBits),
    four("SHIFTBUF", 0x200, 0xFFFFFFFFu),
    four("SHIFTBUFBIS", 0x280, 0xFFFFFFFFu),
    four("SHIFTBUFBYS", 0x300, 0xFFFFFFFFu),
    four("SHIFTBUFBBS", 0x380, 0xFFFFFFFFu),
    four("TIMCTL", 0x400, kTimctlBits),
    four("TIMCFG", 0x480, kTimcfgBits),
    four("TIMCMP", 0x500, FLEXIO_TIMCMP_CMP_MASK),
    four("SHIFTBUFNBS", 0x680, 0xFFFFFFFFu),
    four("SHIFTBUFHWS", 0x700, 0xFFFFFFFFu),
    four("SHIFTBUFNIS", 0x780, 0xFFFFFFFFu),
});
// A register's index in the bank, by its name.
consteval int reg(std::string_view name) { return index_of(kRegisters, name); }
// The buffer's views by number, as `kViews` lists them.
inline constexpr int kViewIndices[kViews] = {reg("SHIFTBUF"),    reg("SHIFTBUFBIS"), reg("SHIFTBUFBYS"),
                                             reg("SHIFTBUFBBS"), reg("SHIFTBUFNBS"), reg("SHIFTBUFHWS"),
                                             reg("SHIFTBUFNIS")};

inline constexpr std::uint32_t kFlexen = FLEXIO_CTRL_FLEXEN_MASK, kSwrst = FLEXIO_CTRL_SWRST_MASK;
// Field values: the shifter modes.
inline constexpr std::uint32_t kSmodReceive = 1, kSmodTransmit = 2;

inline std::uint32_t bit(int n) { return 1u << n; }
inline unsigned smod(std::uint32_t shiftctl) { return field(shiftctl, FLEXIO_SHIFTCTL_SMOD_MASK); }

inline std::uint8_t reverse8(std::uint32_t byte) {
  std::uint8_t out = 0;
  for (int i = 0; i < 8; ++i) out = static_cast<std::uint8_t>(std::uint32_t{out} << 1 | ((byte >> i) & 1u));
  return out;
}

}  // namespace sim::flexio
