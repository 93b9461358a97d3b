// Watchdog RTWDOG: base addresses and register fields (masks, shifts, field functions), constants
// only, so that code which decodes register values shares them without the register types.
#pragma once

#include <cstdint>

// Gives the RTWDOG base address, two 32-bit key words, and for CS, CNT, TOVAL and WIN a SHIFT, a
// MASK and a constexpr field function per field. Each function shifts left by SHIFT and ANDs with
// MASK, dropping bits that don't fit, and decoding is (reg & MASK) >> SHIFT. Every field mask lies
// in the low 16 bits. CNT, TOVAL and WIN each split one 16-bit value into a low-byte field and a
// high-byte field.
inline constexpr std::uint32_t RTWDOG_BASE = 0x400BC000u;

// Keys, written to CNT as one 32-bit word (CS.CMD32EN set).
inline constexpr std::uint32_t RTWDOG_UPDATE_KEY = 0xD928C520u;
// Both keys use all 32 bits, but the CNT field masks together cover only 0xFFFF, so passing a key
// through RTWDOG_CNT_CNTLOW or RTWDOG_CNT_CNTHIGH would truncate it.
inline constexpr std::uint32_t RTWDOG_REFRESH_KEY = 0xB480A602u;

// CS
inline constexpr std::uint32_t RTWDOG_CS_STOP_SHIFT = 0u;
inline constexpr std::uint32_t RTWDOG_CS_STOP_MASK = 0x1u;
constexpr std::uint32_t RTWDOG_CS_STOP(std::uint32_t x) { return (x << RTWDOG_CS_STOP_SHIFT) & RTWDOG_CS_STOP_MASK; }
inline constexpr std::uint32_t RTWDOG_CS_WAIT_SHIFT = 1u;
inline constexpr std::uint32_t RTWDOG_CS_WAIT_MASK = 0x2u;
constexpr std::uint32_t RTWDOG_CS_WAIT(std::uint32_t x) { return (x << RTWDOG_CS_WAIT_SHIFT) & RTWDOG_CS_WAIT_MASK; }
inline constexpr std::uint32_t RTWDOG_CS_DBG_SHIFT = 2u;
inline constexpr std::uint32_t RTWDOG_CS_DBG_MASK = 0x4u;
constexpr std::uint32_t RTWDOG_CS_DBG(std::uint32_t x) { return (x << RTWDOG_CS_DBG_SHIFT) & RTWDOG_CS_DBG_MASK; }
inline constexpr std::uint32_t RTWDOG_CS_TST_SHIFT = 3u;
inline constexpr std::uint32_t RTWDOG_CS_TST_MASK = 0x18u;
// Two-bit field at bits 3-4, range 0..3. CS_TST(2) is 0x10. CS_TST(4) is 0, because bit 2 of the
// argument would land on bit 5, where UPDATE sits.
constexpr std::uint32_t RTWDOG_CS_TST(std::uint32_t x) { return (x << RTWDOG_CS_TST_SHIFT) & RTWDOG_CS_TST_MASK; }
inline constexpr std::uint32_t RTWDOG_CS_UPDATE_SHIFT = 5u;
inline constexpr std::uint32_t RTWDOG_CS_UPDATE_MASK = 0x20u;
constexpr std::uint32_t RTWDOG_CS_UPDATE(std::uint32_t x) { return (x << RTWDOG_CS_UPDATE_SHIFT) & RTWDOG_CS_UPDATE_MASK; }
inline constexpr std::uint32_t RTWDOG_CS_INT_SHIFT = 6u;
inline constexpr std::uint32_t RTWDOG_CS_INT_MASK = 0x40u;
constexpr std::uint32_t RTWDOG_CS_INT(std::uint32_t x) { return (x << RTWDOG_CS_INT_SHIFT) & RTWDOG_CS_INT_MASK; }
inline constexpr std::uint32_t RTWDOG_CS_EN_SHIFT = 7u;
inline constexpr std::uint32_t RTWDOG_CS_EN_MASK = 0x80u;
// CS fields combine by OR, for example RTWDOG_CS_EN(1) | RTWDOG_CS_CMD32EN(1) |
// RTWDOG_CS_UPDATE(1) gives 0x80 | 0x2000 | 0x20 = 0x20A0.
constexpr std::uint32_t RTWDOG_CS_EN(std::uint32_t x) { return (x << RTWDOG_CS_EN_SHIFT) & RTWDOG_CS_EN_MASK; }
inline constexpr std::uint32_t RTWDOG_CS_CLK_SHIFT = 8u;
inline constexpr std::uint32_t RTWDOG_CS_CLK_MASK = 0x300u;
// Two-bit field at bits 8-9. CS_CLK(1) is 0x100 and CS_CLK(3) is 0x300.
constexpr std::uint32_t RTWDOG_CS_CLK(std::uint32_t x) { return (x << RTWDOG_CS_CLK_SHIFT) & RTWDOG_CS_CLK_MASK; }
inline constexpr std::uint32_t RTWDOG_CS_RCS_SHIFT = 10u;
inline constexpr std::uint32_t RTWDOG_CS_RCS_MASK = 0x400u;
constexpr std::uint32_t RTWDOG_CS_RCS(std::uint32_t x) { return (x << RTWDOG_CS_RCS_SHIFT) & RTWDOG_CS_RCS_MASK; }
inline constexpr std::uint32_t RTWDOG_CS_ULK_SHIFT = 11u;
inline constexpr std::uint32_t RTWDOG_CS_ULK_MASK = 0x800u;
constexpr std::uint32_t RTWDOG_CS_ULK(std::uint32_t x) { return (x << RTWDOG_CS_ULK_SHIFT) & RTWDOG_CS_ULK_MASK; }
inline constexpr std::uint32_t RTWDOG_CS_PRES_SHIFT = 12u;
inline constexpr std::uint32_t RTWDOG_CS_PRES_MASK = 0x1000u;
constexpr std::uint32_t RTWDOG_CS_PRES(std::uint32_t x) { return (x << RTWDOG_CS_PRES_SHIFT) & RTWDOG_CS_PRES_MASK; }
inline constexpr std::uint32_t RTWDOG_CS_CMD32EN_SHIFT = 13u;
inline constexpr std::uint32_t RTWDOG_CS_CMD32EN_MASK = 0x2000u;
// A CS value meant for the one-word key writes described above carries RTWDOG_CS_CMD32EN(1), which
// is 0x2000.
constexpr std::uint32_t RTWDOG_CS_CMD32EN(std::uint32_t x) { return (x << RTWDOG_CS_CMD32EN_SHIFT) & RTWDOG_CS_CMD32EN_MASK; }
inline constexpr std::uint32_t RTWDOG_CS_FLG_SHIFT = 14u;
inline constexpr std::uint32_t RTWDOG_CS_FLG_MASK = 0x4000u;
constexpr std::uint32_t RTWDOG_CS_FLG(std::uint32_t x) { return (x << RTWDOG_CS_FLG_SHIFT) & RTWDOG_CS_FLG_MASK; }
inline constexpr std::uint32_t RTWDOG_CS_WIN_SHIFT = 15u;
inline constexpr std::uint32_t RTWDOG_CS_WIN_MASK = 0x8000u;
constexpr std::uint32_t RTWDOG_CS_WIN(std::uint32_t x) { return (x << RTWDOG_CS_WIN_SHIFT) & RTWDOG_CS_WIN_MASK; }

// CNT
inline constexpr std::uint32_t RTWDOG_CNT_CNTLOW_SHIFT = 0u;
inline constexpr std::uint32_t RTWDOG_CNT_CNTLOW_MASK = 0xFFu;
constexpr std::uint32_t RTWDOG_CNT_CNTLOW(std::uint32_t x) { return (x << RTWDOG_CNT_CNTLOW_SHIFT) & RTWDOG_CNT_CNTLOW_MASK; }
inline constexpr std::uint32_t RTWDOG_CNT_CNTHIGH_SHIFT = 8u;
inline constexpr std::uint32_t RTWDOG_CNT_CNTHIGH_MASK = 0xFF00u;
// Takes the high byte already shifted down, so CNTHIGH(0x12) is 0x1200. A full 16-bit count v is
// rebuilt as CNTLOW(v) | CNTHIGH(v >> 8).
constexpr std::uint32_t RTWDOG_CNT_CNTHIGH(std::uint32_t x) { return (x << RTWDOG_CNT_CNTHIGH_SHIFT) & RTWDOG_CNT_CNTHIGH_MASK; }

// TOVAL
inline constexpr std::uint32_t RTWDOG_TOVAL_TOVALLOW_SHIFT = 0u;
inline constexpr std::uint32_t RTWDOG_TOVAL_TOVALLOW_MASK = 0xFFu;
constexpr std::uint32_t RTWDOG_TOVAL_TOVALLOW(std::uint32_t x) { return (x << RTWDOG_TOVAL_TOVALLOW_SHIFT) & RTWDOG_TOVAL_TOVALLOW_MASK; }
inline constexpr std::uint32_t RTWDOG_TOVAL_TOVALHIGH_SHIFT = 8u;
inline constexpr std::uint32_t RTWDOG_TOVAL_TOVALHIGH_MASK = 0xFF00u;
// Passing the whole value here is wrong: TOVALHIGH(1000) gives 0xE800. For v = 1000 (0x3E8),
// TOVALLOW(v) | TOVALHIGH(v >> 8) gives 0xE8 | 0x300 = 0x3E8, which equals v & 0xFFFF.
constexpr std::uint32_t RTWDOG_TOVAL_TOVALHIGH(std::uint32_t x) { return (x << RTWDOG_TOVAL_TOVALHIGH_SHIFT) & RTWDOG_TOVAL_TOVALHIGH_MASK; }

// WIN
inline constexpr std::uint32_t RTWDOG_WIN_WINLOW_SHIFT = 0u;
inline constexpr std::uint32_t RTWDOG_WIN_WINLOW_MASK = 0xFFu;
constexpr std::uint32_t RTWDOG_WIN_WINLOW(std::uint32_t x) { return (x << RTWDOG_WIN_WINLOW_SHIFT) & RTWDOG_WIN_WINLOW_MASK; }
inline constexpr std::uint32_t RTWDOG_WIN_WINHIGH_SHIFT = 8u;
inline constexpr std::uint32_t RTWDOG_WIN_WINHIGH_MASK = 0xFF00u;
// WIN uses the same byte split, so a window value decodes as (win & 0xFF) | ((win & 0xFF00) >> 8)
// << 8, which is simply win & 0xFFFF.
constexpr std::uint32_t RTWDOG_WIN_WINHIGH(std::uint32_t x) { return (x << RTWDOG_WIN_WINHIGH_SHIFT) & RTWDOG_WIN_WINHIGH_MASK; }
