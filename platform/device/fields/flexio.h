// Flexible I/O FLEXIO1 and FLEXIO2: base addresses and register fields (masks, shifts, field
// functions), constants only, so that code which decodes register values shares them without the
// register types.
#pragma once

#include <cstdint>

// The field constants below carry no instance number, so the same ones describe registers at
// either base. The two bases are 0x4000 apart.
inline constexpr std::uint32_t FLEXIO1_BASE = 0x401AC000u;
inline constexpr std::uint32_t FLEXIO2_BASE = 0x401B0000u;

// VERID, PARAM (read-only)
inline constexpr std::uint32_t FLEXIO_VERID_FEATURE_SHIFT = 0u;
inline constexpr std::uint32_t FLEXIO_VERID_FEATURE_MASK = 0xFFFFu;
// VERID splits into FEATURE (bits 0..15), MINOR (16..23) and MAJOR (24..31), which together fill
// all 32 bits. A read value decodes with (v & MASK) >> SHIFT, for example (v &
// FLEXIO_VERID_MINOR_MASK) >> 16.
constexpr std::uint32_t FLEXIO_VERID_FEATURE(std::uint32_t x) { return (x << FLEXIO_VERID_FEATURE_SHIFT) & FLEXIO_VERID_FEATURE_MASK; }
inline constexpr std::uint32_t FLEXIO_VERID_MINOR_SHIFT = 16u;
inline constexpr std::uint32_t FLEXIO_VERID_MINOR_MASK = 0xFF0000u;
constexpr std::uint32_t FLEXIO_VERID_MINOR(std::uint32_t x) { return (x << FLEXIO_VERID_MINOR_SHIFT) & FLEXIO_VERID_MINOR_MASK; }
inline constexpr std::uint32_t FLEXIO_VERID_MAJOR_SHIFT = 24u;
inline constexpr std::uint32_t FLEXIO_VERID_MAJOR_MASK = 0xFF000000u;
// MAJOR(x) keeps only the low 8 bits of x because higher bits are shifted past bit 31, so
// MAJOR(0x102) is 0x02000000.
constexpr std::uint32_t FLEXIO_VERID_MAJOR(std::uint32_t x) { return (x << FLEXIO_VERID_MAJOR_SHIFT) & FLEXIO_VERID_MAJOR_MASK; }
inline constexpr std::uint32_t FLEXIO_PARAM_SHIFTER_SHIFT = 0u;
inline constexpr std::uint32_t FLEXIO_PARAM_SHIFTER_MASK = 0xFFu;
// PARAM holds four 8-bit counts, running from SHIFTER in the low byte up to TRIGGER in the top
// byte. For a value whose low half is 0x0404, both (v & FLEXIO_PARAM_SHIFTER_MASK) >> 0 and (v &
// FLEXIO_PARAM_TIMER_MASK) >> 8 give 4.
constexpr std::uint32_t FLEXIO_PARAM_SHIFTER(std::uint32_t x) { return (x << FLEXIO_PARAM_SHIFTER_SHIFT) & FLEXIO_PARAM_SHIFTER_MASK; }
inline constexpr std::uint32_t FLEXIO_PARAM_TIMER_SHIFT = 8u;
inline constexpr std::uint32_t FLEXIO_PARAM_TIMER_MASK = 0xFF00u;
constexpr std::uint32_t FLEXIO_PARAM_TIMER(std::uint32_t x) { return (x << FLEXIO_PARAM_TIMER_SHIFT) & FLEXIO_PARAM_TIMER_MASK; }
inline constexpr std::uint32_t FLEXIO_PARAM_PIN_SHIFT = 16u;
inline constexpr std::uint32_t FLEXIO_PARAM_PIN_MASK = 0xFF0000u;
constexpr std::uint32_t FLEXIO_PARAM_PIN(std::uint32_t x) { return (x << FLEXIO_PARAM_PIN_SHIFT) & FLEXIO_PARAM_PIN_MASK; }
inline constexpr std::uint32_t FLEXIO_PARAM_TRIGGER_SHIFT = 24u;
inline constexpr std::uint32_t FLEXIO_PARAM_TRIGGER_MASK = 0xFF000000u;
constexpr std::uint32_t FLEXIO_PARAM_TRIGGER(std::uint32_t x) { return (x << FLEXIO_PARAM_TRIGGER_SHIFT) & FLEXIO_PARAM_TRIGGER_MASK; }

// CTRL
inline constexpr std::uint32_t FLEXIO_CTRL_FLEXEN_SHIFT = 0u;
inline constexpr std::uint32_t FLEXIO_CTRL_FLEXEN_MASK = 0x1u;
// CTRL fields use only bits 0..2 and 30..31. A full CTRL value is built by OR-ing the field
// functions, for example FLEXIO_CTRL_FLEXEN(1) | FLEXIO_CTRL_DBGE(1) is 0x40000001.
constexpr std::uint32_t FLEXIO_CTRL_FLEXEN(std::uint32_t x) { return (x << FLEXIO_CTRL_FLEXEN_SHIFT) & FLEXIO_CTRL_FLEXEN_MASK; }
inline constexpr std::uint32_t FLEXIO_CTRL_SWRST_SHIFT = 1u;
inline constexpr std::uint32_t FLEXIO_CTRL_SWRST_MASK = 0x2u;
constexpr std::uint32_t FLEXIO_CTRL_SWRST(std::uint32_t x) { return (x << FLEXIO_CTRL_SWRST_SHIFT) & FLEXIO_CTRL_SWRST_MASK; }
inline constexpr std::uint32_t FLEXIO_CTRL_FASTACC_SHIFT = 2u;
inline constexpr std::uint32_t FLEXIO_CTRL_FASTACC_MASK = 0x4u;
constexpr std::uint32_t FLEXIO_CTRL_FASTACC(std::uint32_t x) { return (x << FLEXIO_CTRL_FASTACC_SHIFT) & FLEXIO_CTRL_FASTACC_MASK; }
inline constexpr std::uint32_t FLEXIO_CTRL_DBGE_SHIFT = 30u;
inline constexpr std::uint32_t FLEXIO_CTRL_DBGE_MASK = 0x40000000u;
constexpr std::uint32_t FLEXIO_CTRL_DBGE(std::uint32_t x) { return (x << FLEXIO_CTRL_DBGE_SHIFT) & FLEXIO_CTRL_DBGE_MASK; }
inline constexpr std::uint32_t FLEXIO_CTRL_DOZEN_SHIFT = 31u;
inline constexpr std::uint32_t FLEXIO_CTRL_DOZEN_MASK = 0x80000000u;
// For DOZEN at bit 31, as for every single-bit field here, the result depends only on bit 0 of the
// argument, so any even argument gives 0.
constexpr std::uint32_t FLEXIO_CTRL_DOZEN(std::uint32_t x) { return (x << FLEXIO_CTRL_DOZEN_SHIFT) & FLEXIO_CTRL_DOZEN_MASK; }

// PIN, status and enable registers (one bit per shifter or timer)
inline constexpr std::uint32_t FLEXIO_PIN_PDI_SHIFT = 0u;
inline constexpr std::uint32_t FLEXIO_PIN_PDI_MASK = 0xFFFFFFFFu;
// PDI's mask covers the whole register and its shift is 0, so the function returns its argument
// unchanged.
constexpr std::uint32_t FLEXIO_PIN_PDI(std::uint32_t x) { return (x << FLEXIO_PIN_PDI_SHIFT) & FLEXIO_PIN_PDI_MASK; }
inline constexpr std::uint32_t FLEXIO_SHIFTSTAT_SSF_SHIFT = 0u;
inline constexpr std::uint32_t FLEXIO_SHIFTSTAT_SSF_MASK = 0xFu;
// The status, error and enable fields are 4 bits wide, one bit for each index 0..3, and bit n
// belongs to index n. So SSF(1u << 2) is 0x4, and an index of 4 or more yields 0.
constexpr std::uint32_t FLEXIO_SHIFTSTAT_SSF(std::uint32_t x) { return (x << FLEXIO_SHIFTSTAT_SSF_SHIFT) & FLEXIO_SHIFTSTAT_SSF_MASK; }
inline constexpr std::uint32_t FLEXIO_SHIFTERR_SEF_SHIFT = 0u;
inline constexpr std::uint32_t FLEXIO_SHIFTERR_SEF_MASK = 0xFu;
constexpr std::uint32_t FLEXIO_SHIFTERR_SEF(std::uint32_t x) { return (x << FLEXIO_SHIFTERR_SEF_SHIFT) & FLEXIO_SHIFTERR_SEF_MASK; }
inline constexpr std::uint32_t FLEXIO_TIMSTAT_TSF_SHIFT = 0u;
inline constexpr std::uint32_t FLEXIO_TIMSTAT_TSF_MASK = 0xFu;
constexpr std::uint32_t FLEXIO_TIMSTAT_TSF(std::uint32_t x) { return (x << FLEXIO_TIMSTAT_TSF_SHIFT) & FLEXIO_TIMSTAT_TSF_MASK; }
inline constexpr std::uint32_t FLEXIO_SHIFTSIEN_SSIE_SHIFT = 0u;
inline constexpr std::uint32_t FLEXIO_SHIFTSIEN_SSIE_MASK = 0xFu;
constexpr std::uint32_t FLEXIO_SHIFTSIEN_SSIE(std::uint32_t x) { return (x << FLEXIO_SHIFTSIEN_SSIE_SHIFT) & FLEXIO_SHIFTSIEN_SSIE_MASK; }
inline constexpr std::uint32_t FLEXIO_SHIFTEIEN_SEIE_SHIFT = 0u;
inline constexpr std::uint32_t FLEXIO_SHIFTEIEN_SEIE_MASK = 0xFu;
constexpr std::uint32_t FLEXIO_SHIFTEIEN_SEIE(std::uint32_t x) { return (x << FLEXIO_SHIFTEIEN_SEIE_SHIFT) & FLEXIO_SHIFTEIEN_SEIE_MASK; }
inline constexpr std::uint32_t FLEXIO_TIMIEN_TEIE_SHIFT = 0u;
inline constexpr std::uint32_t FLEXIO_TIMIEN_TEIE_MASK = 0xFu;
constexpr std::uint32_t FLEXIO_TIMIEN_TEIE(std::uint32_t x) { return (x << FLEXIO_TIMIEN_TEIE_SHIFT) & FLEXIO_TIMIEN_TEIE_MASK; }
inline constexpr std::uint32_t FLEXIO_SHIFTSDEN_SSDE_SHIFT = 0u;
inline constexpr std::uint32_t FLEXIO_SHIFTSDEN_SSDE_MASK = 0xFu;
constexpr std::uint32_t FLEXIO_SHIFTSDEN_SSDE(std::uint32_t x) { return (x << FLEXIO_SHIFTSDEN_SSDE_SHIFT) & FLEXIO_SHIFTSDEN_SSDE_MASK; }
inline constexpr std::uint32_t FLEXIO_SHIFTSTATE_STATE_SHIFT = 0u;
inline constexpr std::uint32_t FLEXIO_SHIFTSTATE_STATE_MASK = 0x7u;
// STATE is 3 bits, 0..7, so STATE(9) wraps to 1.
constexpr std::uint32_t FLEXIO_SHIFTSTATE_STATE(std::uint32_t x) { return (x << FLEXIO_SHIFTSTATE_STATE_SHIFT) & FLEXIO_SHIFTSTATE_STATE_MASK; }

// SHIFTCTL
inline constexpr std::uint32_t FLEXIO_SHIFTCTL_SMOD_SHIFT = 0u;
inline constexpr std::uint32_t FLEXIO_SHIFTCTL_SMOD_MASK = 0x7u;
// SMOD is 3 bits at 0..2. No SHIFTCTL constant here covers bits 3..6, so OR-ing these functions
// never sets them.
constexpr std::uint32_t FLEXIO_SHIFTCTL_SMOD(std::uint32_t x) { return (x << FLEXIO_SHIFTCTL_SMOD_SHIFT) & FLEXIO_SHIFTCTL_SMOD_MASK; }
inline constexpr std::uint32_t FLEXIO_SHIFTCTL_PINPOL_SHIFT = 7u;
inline constexpr std::uint32_t FLEXIO_SHIFTCTL_PINPOL_MASK = 0x80u;
constexpr std::uint32_t FLEXIO_SHIFTCTL_PINPOL(std::uint32_t x) { return (x << FLEXIO_SHIFTCTL_PINPOL_SHIFT) & FLEXIO_SHIFTCTL_PINPOL_MASK; }
inline constexpr std::uint32_t FLEXIO_SHIFTCTL_PINSEL_SHIFT = 8u;
inline constexpr std::uint32_t FLEXIO_SHIFTCTL_PINSEL_MASK = 0x1F00u;
// PINSEL is 5 bits at 8..12, giving pin numbers 0..31. PINSEL(5) is 0x500, and PINSEL(33) becomes
// 0x100, which selects pin 1.
constexpr std::uint32_t FLEXIO_SHIFTCTL_PINSEL(std::uint32_t x) { return (x << FLEXIO_SHIFTCTL_PINSEL_SHIFT) & FLEXIO_SHIFTCTL_PINSEL_MASK; }
inline constexpr std::uint32_t FLEXIO_SHIFTCTL_PINCFG_SHIFT = 16u;
inline constexpr std::uint32_t FLEXIO_SHIFTCTL_PINCFG_MASK = 0x30000u;
constexpr std::uint32_t FLEXIO_SHIFTCTL_PINCFG(std::uint32_t x) { return (x << FLEXIO_SHIFTCTL_PINCFG_SHIFT) & FLEXIO_SHIFTCTL_PINCFG_MASK; }
inline constexpr std::uint32_t FLEXIO_SHIFTCTL_TIMPOL_SHIFT = 23u;
inline constexpr std::uint32_t FLEXIO_SHIFTCTL_TIMPOL_MASK = 0x800000u;
constexpr std::uint32_t FLEXIO_SHIFTCTL_TIMPOL(std::uint32_t x) { return (x << FLEXIO_SHIFTCTL_TIMPOL_SHIFT) & FLEXIO_SHIFTCTL_TIMPOL_MASK; }
inline constexpr std::uint32_t FLEXIO_SHIFTCTL_TIMSEL_SHIFT = 24u;
inline constexpr std::uint32_t FLEXIO_SHIFTCTL_TIMSEL_MASK = 0x3000000u;
// TIMSEL is 2 bits at 24..25, so only timers 0..3 can be named. TIMSEL(3) is 0x3000000, and
// TIMSEL(4) is 0.
constexpr std::uint32_t FLEXIO_SHIFTCTL_TIMSEL(std::uint32_t x) { return (x << FLEXIO_SHIFTCTL_TIMSEL_SHIFT) & FLEXIO_SHIFTCTL_TIMSEL_MASK; }

// SHIFTCFG
inline constexpr std::uint32_t FLEXIO_SHIFTCFG_SSTART_SHIFT = 0u;
inline constexpr std::uint32_t FLEXIO_SHIFTCFG_SSTART_MASK = 0x3u;
// SSTART and SSTOP are 2-bit fields at 0..1 and 4..5, and INSRC is a single bit at 8.
constexpr std::uint32_t FLEXIO_SHIFTCFG_SSTART(std::uint32_t x) { return (x << FLEXIO_SHIFTCFG_SSTART_SHIFT) & FLEXIO_SHIFTCFG_SSTART_MASK; }
inline constexpr std::uint32_t FLEXIO_SHIFTCFG_SSTOP_SHIFT = 4u;
inline constexpr std::uint32_t FLEXIO_SHIFTCFG_SSTOP_MASK = 0x30u;
constexpr std::uint32_t FLEXIO_SHIFTCFG_SSTOP(std::uint32_t x) { return (x << FLEXIO_SHIFTCFG_SSTOP_SHIFT) & FLEXIO_SHIFTCFG_SSTOP_MASK; }
inline constexpr std::uint32_t FLEXIO_SHIFTCFG_INSRC_SHIFT = 8u;
inline constexpr std::uint32_t FLEXIO_SHIFTCFG_INSRC_MASK = 0x100u;
constexpr std::uint32_t FLEXIO_SHIFTCFG_INSRC(std::uint32_t x) { return (x << FLEXIO_SHIFTCFG_INSRC_SHIFT) & FLEXIO_SHIFTCFG_INSRC_MASK; }
inline constexpr std::uint32_t FLEXIO_SHIFTCFG_PWIDTH_SHIFT = 16u;
inline constexpr std::uint32_t FLEXIO_SHIFTCFG_PWIDTH_MASK = 0x1F0000u;
// PWIDTH is 5 bits at 16..20. PWIDTH(7) is 0x70000, and PWIDTH(32) wraps to 0.
constexpr std::uint32_t FLEXIO_SHIFTCFG_PWIDTH(std::uint32_t x) { return (x << FLEXIO_SHIFTCFG_PWIDTH_SHIFT) & FLEXIO_SHIFTCFG_PWIDTH_MASK; }

// TIMCTL
inline constexpr std::uint32_t FLEXIO_TIMCTL_TIMOD_SHIFT = 0u;
inline constexpr std::uint32_t FLEXIO_TIMCTL_TIMOD_MASK = 0x3u;
// TIMCTL places PINPOL, PINSEL and PINCFG at the same bits as SHIFTCTL (7, 8..12 and 16..17), but
// TIMOD is 2 bits where SMOD is 3.
constexpr std::uint32_t FLEXIO_TIMCTL_TIMOD(std::uint32_t x) { return (x << FLEXIO_TIMCTL_TIMOD_SHIFT) & FLEXIO_TIMCTL_TIMOD_MASK; }
inline constexpr std::uint32_t FLEXIO_TIMCTL_PINPOL_SHIFT = 7u;
inline constexpr std::uint32_t FLEXIO_TIMCTL_PINPOL_MASK = 0x80u;
constexpr std::uint32_t FLEXIO_TIMCTL_PINPOL(std::uint32_t x) { return (x << FLEXIO_TIMCTL_PINPOL_SHIFT) & FLEXIO_TIMCTL_PINPOL_MASK; }
inline constexpr std::uint32_t FLEXIO_TIMCTL_PINSEL_SHIFT = 8u;
inline constexpr std::uint32_t FLEXIO_TIMCTL_PINSEL_MASK = 0x1F00u;
constexpr std::uint32_t FLEXIO_TIMCTL_PINSEL(std::uint32_t x) { return (x << FLEXIO_TIMCTL_PINSEL_SHIFT) & FLEXIO_TIMCTL_PINSEL_MASK; }
inline constexpr std::uint32_t FLEXIO_TIMCTL_PINCFG_SHIFT = 16u;
inline constexpr std::uint32_t FLEXIO_TIMCTL_PINCFG_MASK = 0x30000u;
constexpr std::uint32_t FLEXIO_TIMCTL_PINCFG(std::uint32_t x) { return (x << FLEXIO_TIMCTL_PINCFG_SHIFT) & FLEXIO_TIMCTL_PINCFG_MASK; }
inline constexpr std::uint32_t FLEXIO_TIMCTL_TRGSRC_SHIFT = 22u;
inline constexpr std::uint32_t FLEXIO_TIMCTL_TRGSRC_MASK = 0x400000u;
constexpr std::uint32_t FLEXIO_TIMCTL_TRGSRC(std::uint32_t x) { return (x << FLEXIO_TIMCTL_TRGSRC_SHIFT) & FLEXIO_TIMCTL_TRGSRC_MASK; }
inline constexpr std::uint32_t FLEXIO_TIMCTL_TRGPOL_SHIFT = 23u;
inline constexpr std::uint32_t FLEXIO_TIMCTL_TRGPOL_MASK = 0x800000u;
constexpr std::uint32_t FLEXIO_TIMCTL_TRGPOL(std::uint32_t x) { return (x << FLEXIO_TIMCTL_TRGPOL_SHIFT) & FLEXIO_TIMCTL_TRGPOL_MASK; }
inline constexpr std::uint32_t FLEXIO_TIMCTL_TRGSEL_SHIFT = 24u;
inline constexpr std::uint32_t FLEXIO_TIMCTL_TRGSEL_MASK = 0x3F000000u;
// TRGSEL is 6 bits at 24..29, covering 0..63. TRGSEL(64) is 0 because the shifted bit lands at 30,
// outside the mask.
constexpr std::uint32_t FLEXIO_TIMCTL_TRGSEL(std::uint32_t x) { return (x << FLEXIO_TIMCTL_TRGSEL_SHIFT) & FLEXIO_TIMCTL_TRGSEL_MASK; }

// TIMCFG
inline constexpr std::uint32_t FLEXIO_TIMCFG_TSTART_SHIFT = 1u;
inline constexpr std::uint32_t FLEXIO_TIMCFG_TSTART_MASK = 0x2u;
// TSTART's shift is 1, not 0, so TSTART(1) is 0x2. None of the TIMCFG functions here sets bit 0.
constexpr std::uint32_t FLEXIO_TIMCFG_TSTART(std::uint32_t x) { return (x << FLEXIO_TIMCFG_TSTART_SHIFT) & FLEXIO_TIMCFG_TSTART_MASK; }
inline constexpr std::uint32_t FLEXIO_TIMCFG_TSTOP_SHIFT = 4u;
inline constexpr std::uint32_t FLEXIO_TIMCFG_TSTOP_MASK = 0x30u;
constexpr std::uint32_t FLEXIO_TIMCFG_TSTOP(std::uint32_t x) { return (x << FLEXIO_TIMCFG_TSTOP_SHIFT) & FLEXIO_TIMCFG_TSTOP_MASK; }
inline constexpr std::uint32_t FLEXIO_TIMCFG_TIMENA_SHIFT = 8u;
inline constexpr std::uint32_t FLEXIO_TIMCFG_TIMENA_MASK = 0x700u;
constexpr std::uint32_t FLEXIO_TIMCFG_TIMENA(std::uint32_t x) { return (x << FLEXIO_TIMCFG_TIMENA_SHIFT) & FLEXIO_TIMCFG_TIMENA_MASK; }
inline constexpr std::uint32_t FLEXIO_TIMCFG_TIMDIS_SHIFT = 12u;
inline constexpr std::uint32_t FLEXIO_TIMCFG_TIMDIS_MASK = 0x7000u;
// TIMENA, TIMDIS and TIMRST are 3-bit fields at 8, 12 and 16, each followed by one bit that no
// field covers. For example, TIMDIS(2) is 0x2000.
constexpr std::uint32_t FLEXIO_TIMCFG_TIMDIS(std::uint32_t x) { return (x << FLEXIO_TIMCFG_TIMDIS_SHIFT) & FLEXIO_TIMCFG_TIMDIS_MASK; }
inline constexpr std::uint32_t FLEXIO_TIMCFG_TIMRST_SHIFT = 16u;
inline constexpr std::uint32_t FLEXIO_TIMCFG_TIMRST_MASK = 0x70000u;
constexpr std::uint32_t FLEXIO_TIMCFG_TIMRST(std::uint32_t x) { return (x << FLEXIO_TIMCFG_TIMRST_SHIFT) & FLEXIO_TIMCFG_TIMRST_MASK; }
inline constexpr std::uint32_t FLEXIO_TIMCFG_TIMDEC_SHIFT = 20u;
inline constexpr std::uint32_t FLEXIO_TIMCFG_TIMDEC_MASK = 0x300000u;
constexpr std::uint32_t FLEXIO_TIMCFG_TIMDEC(std::uint32_t x) { return (x << FLEXIO_TIMCFG_TIMDEC_SHIFT) & FLEXIO_TIMCFG_TIMDEC_MASK; }
inline constexpr std::uint32_t FLEXIO_TIMCFG_TIMOUT_SHIFT = 24u;
inline constexpr std::uint32_t FLEXIO_TIMCFG_TIMOUT_MASK = 0x3000000u;
// TIMOUT is 2 bits at 24..25, and TIMDEC at 20..21 is the other 2-bit field of TIMCFG. TIMOUT(3)
// is 0x3000000.
constexpr std::uint32_t FLEXIO_TIMCFG_TIMOUT(std::uint32_t x) { return (x << FLEXIO_TIMCFG_TIMOUT_SHIFT) & FLEXIO_TIMCFG_TIMOUT_MASK; }

// TIMCMP
inline constexpr std::uint32_t FLEXIO_TIMCMP_CMP_SHIFT = 0u;
inline constexpr std::uint32_t FLEXIO_TIMCMP_CMP_MASK = 0xFFFFu;
// CMP covers the same 16 bits that CMP_LOW and CMP_HIGH split between them, so OR-ing CMP with
// either half sets the same bits twice.
constexpr std::uint32_t FLEXIO_TIMCMP_CMP(std::uint32_t x) { return (x << FLEXIO_TIMCMP_CMP_SHIFT) & FLEXIO_TIMCMP_CMP_MASK; }
// TIMCMP's halves in the dual 8-bit counter modes: the low byte divides the clock (the output
// toggles every CMP_LOW + 1 clocks), the high byte counts the output's edges (CMP_HIGH + 1 of them
// end the run).
inline constexpr std::uint32_t FLEXIO_TIMCMP_CMP_LOW_SHIFT = 0u;
inline constexpr std::uint32_t FLEXIO_TIMCMP_CMP_LOW_MASK = 0xFFu;
// For example, CMP_LOW(9) | CMP_HIGH(15) is 0x0F09. The output then toggles every 10 clocks and
// the run ends after 16 edges.
constexpr std::uint32_t FLEXIO_TIMCMP_CMP_LOW(std::uint32_t x) { return (x << FLEXIO_TIMCMP_CMP_LOW_SHIFT) & FLEXIO_TIMCMP_CMP_LOW_MASK; }
inline constexpr std::uint32_t FLEXIO_TIMCMP_CMP_HIGH_SHIFT = 8u;
inline constexpr std::uint32_t FLEXIO_TIMCMP_CMP_HIGH_MASK = 0xFF00u;
// CMP_HIGH keeps only 8 bits of its argument. CMP_HIGH(256) is 0 because the shifted bit lands at
// 16, outside the mask.
constexpr std::uint32_t FLEXIO_TIMCMP_CMP_HIGH(std::uint32_t x) { return (x << FLEXIO_TIMCMP_CMP_HIGH_SHIFT) & FLEXIO_TIMCMP_CMP_HIGH_MASK; }
