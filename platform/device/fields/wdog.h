// Watchdogs WDOG1 and WDOG2: base addresses and register fields (masks, shifts, field functions),
// constants only, so that code which decodes register values shares them without the register
// types.
#pragma once

#include <cstdint>

// The WDOG1 and WDOG2 macros in device/wdog.h cast these addresses to WDOG_Type pointers, so both
// blocks share one layout and the field constants below.
inline constexpr std::uint32_t WDOG1_BASE = 0x400B8000u;
inline constexpr std::uint32_t WDOG2_BASE = 0x400D0000u;

// WCR: timeout = (WT + 1) x 0.5 s
inline constexpr std::uint16_t WDOG_WCR_WDZST_SHIFT = 0u;
inline constexpr std::uint16_t WDOG_WCR_WDZST_MASK = 0x1u;
// Each field has a SHIFT, a MASK already in place, and a function that shifts x left by SHIFT and
// keeps only the MASK bits, so a value too wide for the field is silently cut: WDOG_WCR_WDZST(2)
// gives (2 << 0) & 0x1 = 0.
constexpr std::uint16_t WDOG_WCR_WDZST(std::uint16_t x) { return static_cast<std::uint16_t>((x << WDOG_WCR_WDZST_SHIFT) & WDOG_WCR_WDZST_MASK); }
inline constexpr std::uint16_t WDOG_WCR_WDBG_SHIFT = 1u;
inline constexpr std::uint16_t WDOG_WCR_WDBG_MASK = 0x2u;
constexpr std::uint16_t WDOG_WCR_WDBG(std::uint16_t x) { return static_cast<std::uint16_t>((x << WDOG_WCR_WDBG_SHIFT) & WDOG_WCR_WDBG_MASK); }
inline constexpr std::uint16_t WDOG_WCR_WDE_SHIFT = 2u;
inline constexpr std::uint16_t WDOG_WCR_WDE_MASK = 0x4u;
constexpr std::uint16_t WDOG_WCR_WDE(std::uint16_t x) { return static_cast<std::uint16_t>((x << WDOG_WCR_WDE_SHIFT) & WDOG_WCR_WDE_MASK); }
inline constexpr std::uint16_t WDOG_WCR_WDT_SHIFT = 3u;
inline constexpr std::uint16_t WDOG_WCR_WDT_MASK = 0x8u;
constexpr std::uint16_t WDOG_WCR_WDT(std::uint16_t x) { return static_cast<std::uint16_t>((x << WDOG_WCR_WDT_SHIFT) & WDOG_WCR_WDT_MASK); }
inline constexpr std::uint16_t WDOG_WCR_SRS_SHIFT = 4u;
inline constexpr std::uint16_t WDOG_WCR_SRS_MASK = 0x10u;
constexpr std::uint16_t WDOG_WCR_SRS(std::uint16_t x) { return static_cast<std::uint16_t>((x << WDOG_WCR_SRS_SHIFT) & WDOG_WCR_SRS_MASK); }
inline constexpr std::uint16_t WDOG_WCR_WDA_SHIFT = 5u;
inline constexpr std::uint16_t WDOG_WCR_WDA_MASK = 0x20u;
constexpr std::uint16_t WDOG_WCR_WDA(std::uint16_t x) { return static_cast<std::uint16_t>((x << WDOG_WCR_WDA_SHIFT) & WDOG_WCR_WDA_MASK); }
inline constexpr std::uint16_t WDOG_WCR_SRE_SHIFT = 6u;
inline constexpr std::uint16_t WDOG_WCR_SRE_MASK = 0x40u;
constexpr std::uint16_t WDOG_WCR_SRE(std::uint16_t x) { return static_cast<std::uint16_t>((x << WDOG_WCR_SRE_SHIFT) & WDOG_WCR_SRE_MASK); }
inline constexpr std::uint16_t WDOG_WCR_WDW_SHIFT = 7u;
inline constexpr std::uint16_t WDOG_WCR_WDW_MASK = 0x80u;
constexpr std::uint16_t WDOG_WCR_WDW(std::uint16_t x) { return static_cast<std::uint16_t>((x << WDOG_WCR_WDW_SHIFT) & WDOG_WCR_WDW_MASK); }
inline constexpr std::uint16_t WDOG_WCR_WT_SHIFT = 8u;
inline constexpr std::uint16_t WDOG_WCR_WT_MASK = 0xFF00u;
// WT holds a count, not a flag: WDOG_WCR_WT(3) gives (3 << 8) & 0xFF00 = 0x0300, which by the
// formula above is (3 + 1) x 0.5 s = 2 s; WT(0x100) loses its high bit and yields 0.
constexpr std::uint16_t WDOG_WCR_WT(std::uint16_t x) { return static_cast<std::uint16_t>((x << WDOG_WCR_WT_SHIFT) & WDOG_WCR_WT_MASK); }

// WSR: service sequence 0x5555, 0xAAAA
inline constexpr std::uint16_t WDOG_WSR_WSR_SHIFT = 0u;
inline constexpr std::uint16_t WDOG_WSR_WSR_MASK = 0xFFFFu;
// The mask spans the whole register, so this function returns x unchanged.
constexpr std::uint16_t WDOG_WSR_WSR(std::uint16_t x) { return static_cast<std::uint16_t>((x << WDOG_WSR_WSR_SHIFT) & WDOG_WSR_WSR_MASK); }

// WRSR (read-only): cause of the last reset
inline constexpr std::uint16_t WDOG_WRSR_SFTW_SHIFT = 0u;
// WRSR is only read, so here the masks are what count: a value v records a timeout reset when (v &
// WDOG_WRSR_TOUT_MASK) != 0; bits 2 and 3 have no constants.
inline constexpr std::uint16_t WDOG_WRSR_SFTW_MASK = 0x1u;
constexpr std::uint16_t WDOG_WRSR_SFTW(std::uint16_t x) { return static_cast<std::uint16_t>((x << WDOG_WRSR_SFTW_SHIFT) & WDOG_WRSR_SFTW_MASK); }
inline constexpr std::uint16_t WDOG_WRSR_TOUT_SHIFT = 1u;
inline constexpr std::uint16_t WDOG_WRSR_TOUT_MASK = 0x2u;
constexpr std::uint16_t WDOG_WRSR_TOUT(std::uint16_t x) { return static_cast<std::uint16_t>((x << WDOG_WRSR_TOUT_SHIFT) & WDOG_WRSR_TOUT_MASK); }
inline constexpr std::uint16_t WDOG_WRSR_POR_SHIFT = 4u;
inline constexpr std::uint16_t WDOG_WRSR_POR_MASK = 0x10u;
constexpr std::uint16_t WDOG_WRSR_POR(std::uint16_t x) { return static_cast<std::uint16_t>((x << WDOG_WRSR_POR_SHIFT) & WDOG_WRSR_POR_MASK); }

// WICR
inline constexpr std::uint16_t WDOG_WICR_WICT_SHIFT = 0u;
inline constexpr std::uint16_t WDOG_WICR_WICT_MASK = 0xFFu;
// WICT is eight bits wide, so WDOG_WICR_WICT(0x1FF) yields 0xFF.
constexpr std::uint16_t WDOG_WICR_WICT(std::uint16_t x) { return static_cast<std::uint16_t>((x << WDOG_WICR_WICT_SHIFT) & WDOG_WICR_WICT_MASK); }
inline constexpr std::uint16_t WDOG_WICR_WTIS_SHIFT = 14u;
inline constexpr std::uint16_t WDOG_WICR_WTIS_MASK = 0x4000u;
constexpr std::uint16_t WDOG_WICR_WTIS(std::uint16_t x) { return static_cast<std::uint16_t>((x << WDOG_WICR_WTIS_SHIFT) & WDOG_WICR_WTIS_MASK); }
inline constexpr std::uint16_t WDOG_WICR_WIE_SHIFT = 15u;
inline constexpr std::uint16_t WDOG_WICR_WIE_MASK = 0x8000u;
// x is promoted to int before the shift, so 1 << 15 = 0x8000 fits, and the cast back to 16 bits
// keeps it.
constexpr std::uint16_t WDOG_WICR_WIE(std::uint16_t x) { return static_cast<std::uint16_t>((x << WDOG_WICR_WIE_SHIFT) & WDOG_WICR_WIE_MASK); }

// WMCR: power-down counter, enabled at reset
inline constexpr std::uint16_t WDOG_WMCR_PDE_SHIFT = 0u;
inline constexpr std::uint16_t WDOG_WMCR_PDE_MASK = 0x1u;
// SystemInit clears this bit in both WDOG1 and WDOG2 by AND-ing WMCR with the inverted mask.
constexpr std::uint16_t WDOG_WMCR_PDE(std::uint16_t x) { return static_cast<std::uint16_t>((x << WDOG_WMCR_PDE_SHIFT) & WDOG_WMCR_PDE_MASK); }
