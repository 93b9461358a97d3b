// Enhanced LCD interface (eLCDIF): base addresses and register fields (masks, shifts, field
// functions), constants only, so that code which decodes register values shares them without the
// register types.
#pragma once

#include <cstdint>

// Gives the eLCDIF base address and, for each register, a SHIFT, a MASK and a constexpr function
// of the same name that places a value into that field. Each function shifts its argument left by
// SHIFT and then ANDs the result with MASK, so argument bits that don't fit are dropped without
// any error. Decoding runs the other way: (reg & MASK) >> SHIFT. Within each register the masks
// are disjoint, so field values can be combined with bitwise OR in any order. Nothing here touches
// hardware; every value is a compile-time constant usable in constant expressions and
// static_assert.
inline constexpr std::uint32_t LCDIF_BASE = 0x402B8000u;

// CTRL
inline constexpr std::uint32_t LCDIF_CTRL_RUN_SHIFT = 0u;
inline constexpr std::uint32_t LCDIF_CTRL_RUN_MASK = 0x1u;
// With SHIFT 0 the shift does nothing and the result is x & 1. RUN(1) gives 0x1 but RUN(2) gives
// 0, so callers must pass 0 or 1; a bool true converts to 1.
constexpr std::uint32_t LCDIF_CTRL_RUN(std::uint32_t x) { return (x << LCDIF_CTRL_RUN_SHIFT) & LCDIF_CTRL_RUN_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL_DATA_FORMAT_24_BIT_SHIFT = 1u;
inline constexpr std::uint32_t LCDIF_CTRL_DATA_FORMAT_24_BIT_MASK = 0x2u;
// The three DATA_FORMAT fields are separate single bits 1, 2 and 3, not one encoded field, so
// nothing here stops more than one being set: DATA_FORMAT_24_BIT(1) | DATA_FORMAT_16_BIT(1) yields
// 0xA.
constexpr std::uint32_t LCDIF_CTRL_DATA_FORMAT_24_BIT(std::uint32_t x) { return (x << LCDIF_CTRL_DATA_FORMAT_24_BIT_SHIFT) & LCDIF_CTRL_DATA_FORMAT_24_BIT_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL_DATA_FORMAT_18_BIT_SHIFT = 2u;
inline constexpr std::uint32_t LCDIF_CTRL_DATA_FORMAT_18_BIT_MASK = 0x4u;
constexpr std::uint32_t LCDIF_CTRL_DATA_FORMAT_18_BIT(std::uint32_t x) { return (x << LCDIF_CTRL_DATA_FORMAT_18_BIT_SHIFT) & LCDIF_CTRL_DATA_FORMAT_18_BIT_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL_DATA_FORMAT_16_BIT_SHIFT = 3u;
inline constexpr std::uint32_t LCDIF_CTRL_DATA_FORMAT_16_BIT_MASK = 0x8u;
constexpr std::uint32_t LCDIF_CTRL_DATA_FORMAT_16_BIT(std::uint32_t x) { return (x << LCDIF_CTRL_DATA_FORMAT_16_BIT_SHIFT) & LCDIF_CTRL_DATA_FORMAT_16_BIT_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL_MASTER_SHIFT = 5u;
inline constexpr std::uint32_t LCDIF_CTRL_MASTER_MASK = 0x20u;
constexpr std::uint32_t LCDIF_CTRL_MASTER(std::uint32_t x) { return (x << LCDIF_CTRL_MASTER_SHIFT) & LCDIF_CTRL_MASTER_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL_ENABLE_PXP_HANDSHAKE_SHIFT = 6u;
inline constexpr std::uint32_t LCDIF_CTRL_ENABLE_PXP_HANDSHAKE_MASK = 0x40u;
constexpr std::uint32_t LCDIF_CTRL_ENABLE_PXP_HANDSHAKE(std::uint32_t x) { return (x << LCDIF_CTRL_ENABLE_PXP_HANDSHAKE_SHIFT) & LCDIF_CTRL_ENABLE_PXP_HANDSHAKE_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL_WORD_LENGTH_SHIFT = 8u;
inline constexpr std::uint32_t LCDIF_CTRL_WORD_LENGTH_MASK = 0x300u;
// Two-bit field at bits 8-9, so only 0..3 fit. WORD_LENGTH(3) is 0x300, while WORD_LENGTH(5) keeps
// only the low two bits and gives 0x100, the same as WORD_LENGTH(1).
constexpr std::uint32_t LCDIF_CTRL_WORD_LENGTH(std::uint32_t x) { return (x << LCDIF_CTRL_WORD_LENGTH_SHIFT) & LCDIF_CTRL_WORD_LENGTH_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL_LCD_DATABUS_WIDTH_SHIFT = 10u;
inline constexpr std::uint32_t LCDIF_CTRL_LCD_DATABUS_WIDTH_MASK = 0xC00u;
// Another two-bit field, at bits 10-11 directly above WORD_LENGTH. Decoding reads (ctrl & 0xC00)
// >> 10, so a register holding 0x800 there decodes to 2.
constexpr std::uint32_t LCDIF_CTRL_LCD_DATABUS_WIDTH(std::uint32_t x) { return (x << LCDIF_CTRL_LCD_DATABUS_WIDTH_SHIFT) & LCDIF_CTRL_LCD_DATABUS_WIDTH_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL_CSC_DATA_SWIZZLE_SHIFT = 12u;
inline constexpr std::uint32_t LCDIF_CTRL_CSC_DATA_SWIZZLE_MASK = 0x3000u;
constexpr std::uint32_t LCDIF_CTRL_CSC_DATA_SWIZZLE(std::uint32_t x) { return (x << LCDIF_CTRL_CSC_DATA_SWIZZLE_SHIFT) & LCDIF_CTRL_CSC_DATA_SWIZZLE_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL_INPUT_DATA_SWIZZLE_SHIFT = 14u;
inline constexpr std::uint32_t LCDIF_CTRL_INPUT_DATA_SWIZZLE_MASK = 0xC000u;
// CSC_DATA_SWIZZLE and INPUT_DATA_SWIZZLE are adjacent two-bit fields that together cover bits
// 12-15. Masking keeps an out-of-range value from spilling into the neighbour: CSC_DATA_SWIZZLE(4)
// and INPUT_DATA_SWIZZLE(4) are both 0.
constexpr std::uint32_t LCDIF_CTRL_INPUT_DATA_SWIZZLE(std::uint32_t x) { return (x << LCDIF_CTRL_INPUT_DATA_SWIZZLE_SHIFT) & LCDIF_CTRL_INPUT_DATA_SWIZZLE_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL_DOTCLK_MODE_SHIFT = 17u;
inline constexpr std::uint32_t LCDIF_CTRL_DOTCLK_MODE_MASK = 0x20000u;
constexpr std::uint32_t LCDIF_CTRL_DOTCLK_MODE(std::uint32_t x) { return (x << LCDIF_CTRL_DOTCLK_MODE_SHIFT) & LCDIF_CTRL_DOTCLK_MODE_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL_BYPASS_COUNT_SHIFT = 19u;
inline constexpr std::uint32_t LCDIF_CTRL_BYPASS_COUNT_MASK = 0x80000u;
constexpr std::uint32_t LCDIF_CTRL_BYPASS_COUNT(std::uint32_t x) { return (x << LCDIF_CTRL_BYPASS_COUNT_SHIFT) & LCDIF_CTRL_BYPASS_COUNT_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL_SHIFT_NUM_BITS_SHIFT = 21u;
inline constexpr std::uint32_t LCDIF_CTRL_SHIFT_NUM_BITS_MASK = 0x3E00000u;
// Five-bit field at bits 21-25, range 0..31. SHIFT_NUM_BITS(8) is 0x1000000. SHIFT_NUM_BITS(32) is
// 0, because bit 5 of the argument would land on bit 26, where DATA_SHIFT_DIR sits, and the mask
// clears it.
constexpr std::uint32_t LCDIF_CTRL_SHIFT_NUM_BITS(std::uint32_t x) { return (x << LCDIF_CTRL_SHIFT_NUM_BITS_SHIFT) & LCDIF_CTRL_SHIFT_NUM_BITS_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL_DATA_SHIFT_DIR_SHIFT = 26u;
inline constexpr std::uint32_t LCDIF_CTRL_DATA_SHIFT_DIR_MASK = 0x4000000u;
constexpr std::uint32_t LCDIF_CTRL_DATA_SHIFT_DIR(std::uint32_t x) { return (x << LCDIF_CTRL_DATA_SHIFT_DIR_SHIFT) & LCDIF_CTRL_DATA_SHIFT_DIR_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL_CLKGATE_SHIFT = 30u;
inline constexpr std::uint32_t LCDIF_CTRL_CLKGATE_MASK = 0x40000000u;
constexpr std::uint32_t LCDIF_CTRL_CLKGATE(std::uint32_t x) { return (x << LCDIF_CTRL_CLKGATE_SHIFT) & LCDIF_CTRL_CLKGATE_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL_SFTRST_SHIFT = 31u;
inline constexpr std::uint32_t LCDIF_CTRL_SFTRST_MASK = 0x80000000u;
// Shifting a uint32_t by 31 is well defined because the type is unsigned. Only bit 0 of x
// survives, so SFTRST(1) and SFTRST(3) both give 0x80000000 and SFTRST(2) gives 0.
constexpr std::uint32_t LCDIF_CTRL_SFTRST(std::uint32_t x) { return (x << LCDIF_CTRL_SFTRST_SHIFT) & LCDIF_CTRL_SFTRST_MASK; }

// CTRL1: interrupt flags are cleared through CTRL1_CLR
inline constexpr std::uint32_t LCDIF_CTRL1_VSYNC_EDGE_IRQ_SHIFT = 8u;
inline constexpr std::uint32_t LCDIF_CTRL1_VSYNC_EDGE_IRQ_MASK = 0x100u;
// Each of the four status flags at bits 8-11 has its enable bit exactly four places higher:
// VSYNC_EDGE 8/12, CUR_FRAME_DONE 9/13, UNDERFLOW 10/14, OVERFLOW 11/15. The combined flag mask
// 0xF00 shifted left by 4 is therefore the combined enable mask 0xF000.
constexpr std::uint32_t LCDIF_CTRL1_VSYNC_EDGE_IRQ(std::uint32_t x) { return (x << LCDIF_CTRL1_VSYNC_EDGE_IRQ_SHIFT) & LCDIF_CTRL1_VSYNC_EDGE_IRQ_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL1_CUR_FRAME_DONE_IRQ_SHIFT = 9u;
inline constexpr std::uint32_t LCDIF_CTRL1_CUR_FRAME_DONE_IRQ_MASK = 0x200u;
constexpr std::uint32_t LCDIF_CTRL1_CUR_FRAME_DONE_IRQ(std::uint32_t x) { return (x << LCDIF_CTRL1_CUR_FRAME_DONE_IRQ_SHIFT) & LCDIF_CTRL1_CUR_FRAME_DONE_IRQ_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL1_UNDERFLOW_IRQ_SHIFT = 10u;
inline constexpr std::uint32_t LCDIF_CTRL1_UNDERFLOW_IRQ_MASK = 0x400u;
constexpr std::uint32_t LCDIF_CTRL1_UNDERFLOW_IRQ(std::uint32_t x) { return (x << LCDIF_CTRL1_UNDERFLOW_IRQ_SHIFT) & LCDIF_CTRL1_UNDERFLOW_IRQ_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL1_OVERFLOW_IRQ_SHIFT = 11u;
inline constexpr std::uint32_t LCDIF_CTRL1_OVERFLOW_IRQ_MASK = 0x800u;
constexpr std::uint32_t LCDIF_CTRL1_OVERFLOW_IRQ(std::uint32_t x) { return (x << LCDIF_CTRL1_OVERFLOW_IRQ_SHIFT) & LCDIF_CTRL1_OVERFLOW_IRQ_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL1_VSYNC_EDGE_IRQ_EN_SHIFT = 12u;
inline constexpr std::uint32_t LCDIF_CTRL1_VSYNC_EDGE_IRQ_EN_MASK = 0x1000u;
// Enables combine by OR like any other field, so VSYNC_EDGE_IRQ_EN(1) | UNDERFLOW_IRQ_EN(1) gives
// 0x5000.
constexpr std::uint32_t LCDIF_CTRL1_VSYNC_EDGE_IRQ_EN(std::uint32_t x) { return (x << LCDIF_CTRL1_VSYNC_EDGE_IRQ_EN_SHIFT) & LCDIF_CTRL1_VSYNC_EDGE_IRQ_EN_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL1_CUR_FRAME_DONE_IRQ_EN_SHIFT = 13u;
inline constexpr std::uint32_t LCDIF_CTRL1_CUR_FRAME_DONE_IRQ_EN_MASK = 0x2000u;
constexpr std::uint32_t LCDIF_CTRL1_CUR_FRAME_DONE_IRQ_EN(std::uint32_t x) { return (x << LCDIF_CTRL1_CUR_FRAME_DONE_IRQ_EN_SHIFT) & LCDIF_CTRL1_CUR_FRAME_DONE_IRQ_EN_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL1_UNDERFLOW_IRQ_EN_SHIFT = 14u;
inline constexpr std::uint32_t LCDIF_CTRL1_UNDERFLOW_IRQ_EN_MASK = 0x4000u;
constexpr std::uint32_t LCDIF_CTRL1_UNDERFLOW_IRQ_EN(std::uint32_t x) { return (x << LCDIF_CTRL1_UNDERFLOW_IRQ_EN_SHIFT) & LCDIF_CTRL1_UNDERFLOW_IRQ_EN_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL1_OVERFLOW_IRQ_EN_SHIFT = 15u;
inline constexpr std::uint32_t LCDIF_CTRL1_OVERFLOW_IRQ_EN_MASK = 0x8000u;
constexpr std::uint32_t LCDIF_CTRL1_OVERFLOW_IRQ_EN(std::uint32_t x) { return (x << LCDIF_CTRL1_OVERFLOW_IRQ_EN_SHIFT) & LCDIF_CTRL1_OVERFLOW_IRQ_EN_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL1_BYTE_PACKING_FORMAT_SHIFT = 16u;
inline constexpr std::uint32_t LCDIF_CTRL1_BYTE_PACKING_FORMAT_MASK = 0xF0000u;
// Four-bit field at bits 16-19, range 0..15. BYTE_PACKING_FORMAT(0x7) is 0x70000, and
// BYTE_PACKING_FORMAT(0xF) fills the whole mask, 0xF0000.
constexpr std::uint32_t LCDIF_CTRL1_BYTE_PACKING_FORMAT(std::uint32_t x) { return (x << LCDIF_CTRL1_BYTE_PACKING_FORMAT_SHIFT) & LCDIF_CTRL1_BYTE_PACKING_FORMAT_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL1_IRQ_ON_ALTERNATE_FIELDS_SHIFT = 20u;
inline constexpr std::uint32_t LCDIF_CTRL1_IRQ_ON_ALTERNATE_FIELDS_MASK = 0x100000u;
constexpr std::uint32_t LCDIF_CTRL1_IRQ_ON_ALTERNATE_FIELDS(std::uint32_t x) { return (x << LCDIF_CTRL1_IRQ_ON_ALTERNATE_FIELDS_SHIFT) & LCDIF_CTRL1_IRQ_ON_ALTERNATE_FIELDS_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL1_FIFO_CLEAR_SHIFT = 21u;
inline constexpr std::uint32_t LCDIF_CTRL1_FIFO_CLEAR_MASK = 0x200000u;
constexpr std::uint32_t LCDIF_CTRL1_FIFO_CLEAR(std::uint32_t x) { return (x << LCDIF_CTRL1_FIFO_CLEAR_SHIFT) & LCDIF_CTRL1_FIFO_CLEAR_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL1_START_INTERLACE_FROM_SECOND_FIELD_SHIFT = 22u;
inline constexpr std::uint32_t LCDIF_CTRL1_START_INTERLACE_FROM_SECOND_FIELD_MASK = 0x400000u;
constexpr std::uint32_t LCDIF_CTRL1_START_INTERLACE_FROM_SECOND_FIELD(std::uint32_t x) { return (x << LCDIF_CTRL1_START_INTERLACE_FROM_SECOND_FIELD_SHIFT) & LCDIF_CTRL1_START_INTERLACE_FROM_SECOND_FIELD_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL1_INTERLACE_FIELDS_SHIFT = 23u;
inline constexpr std::uint32_t LCDIF_CTRL1_INTERLACE_FIELDS_MASK = 0x800000u;
constexpr std::uint32_t LCDIF_CTRL1_INTERLACE_FIELDS(std::uint32_t x) { return (x << LCDIF_CTRL1_INTERLACE_FIELDS_SHIFT) & LCDIF_CTRL1_INTERLACE_FIELDS_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL1_RECOVER_ON_UNDERFLOW_SHIFT = 24u;
inline constexpr std::uint32_t LCDIF_CTRL1_RECOVER_ON_UNDERFLOW_MASK = 0x1000000u;
constexpr std::uint32_t LCDIF_CTRL1_RECOVER_ON_UNDERFLOW(std::uint32_t x) { return (x << LCDIF_CTRL1_RECOVER_ON_UNDERFLOW_SHIFT) & LCDIF_CTRL1_RECOVER_ON_UNDERFLOW_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL1_BM_ERROR_IRQ_SHIFT = 25u;
inline constexpr std::uint32_t LCDIF_CTRL1_BM_ERROR_IRQ_MASK = 0x2000000u;
// BM_ERROR_IRQ pairs with an enable only one bit higher, at bit 26, so the shift-by-4 relation
// between the flags at bits 8-11 and their enables does not hold here.
constexpr std::uint32_t LCDIF_CTRL1_BM_ERROR_IRQ(std::uint32_t x) { return (x << LCDIF_CTRL1_BM_ERROR_IRQ_SHIFT) & LCDIF_CTRL1_BM_ERROR_IRQ_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL1_BM_ERROR_IRQ_EN_SHIFT = 26u;
inline constexpr std::uint32_t LCDIF_CTRL1_BM_ERROR_IRQ_EN_MASK = 0x4000000u;
constexpr std::uint32_t LCDIF_CTRL1_BM_ERROR_IRQ_EN(std::uint32_t x) { return (x << LCDIF_CTRL1_BM_ERROR_IRQ_EN_SHIFT) & LCDIF_CTRL1_BM_ERROR_IRQ_EN_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL1_CS_OUT_SELECT_SHIFT = 30u;
inline constexpr std::uint32_t LCDIF_CTRL1_CS_OUT_SELECT_MASK = 0x40000000u;
constexpr std::uint32_t LCDIF_CTRL1_CS_OUT_SELECT(std::uint32_t x) { return (x << LCDIF_CTRL1_CS_OUT_SELECT_SHIFT) & LCDIF_CTRL1_CS_OUT_SELECT_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL1_IMAGE_DATA_SELECT_SHIFT = 31u;
inline constexpr std::uint32_t LCDIF_CTRL1_IMAGE_DATA_SELECT_MASK = 0x80000000u;
// Bit 31 again. As with CTRL_SFTRST, only bit 0 of the argument reaches the result.
constexpr std::uint32_t LCDIF_CTRL1_IMAGE_DATA_SELECT(std::uint32_t x) { return (x << LCDIF_CTRL1_IMAGE_DATA_SELECT_SHIFT) & LCDIF_CTRL1_IMAGE_DATA_SELECT_MASK; }

// CTRL2
inline constexpr std::uint32_t LCDIF_CTRL2_EVEN_LINE_PATTERN_SHIFT = 12u;
inline constexpr std::uint32_t LCDIF_CTRL2_EVEN_LINE_PATTERN_MASK = 0x7000u;
// EVEN_LINE_PATTERN (bits 12-14) and ODD_LINE_PATTERN (bits 16-18) have the same three-bit width
// and sit four bits apart. One value p can be placed in both with EVEN_LINE_PATTERN(p) |
// ODD_LINE_PATTERN(p); for p = 5 that is 0x5000 | 0x50000 = 0x55000.
constexpr std::uint32_t LCDIF_CTRL2_EVEN_LINE_PATTERN(std::uint32_t x) { return (x << LCDIF_CTRL2_EVEN_LINE_PATTERN_SHIFT) & LCDIF_CTRL2_EVEN_LINE_PATTERN_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL2_ODD_LINE_PATTERN_SHIFT = 16u;
inline constexpr std::uint32_t LCDIF_CTRL2_ODD_LINE_PATTERN_MASK = 0x70000u;
constexpr std::uint32_t LCDIF_CTRL2_ODD_LINE_PATTERN(std::uint32_t x) { return (x << LCDIF_CTRL2_ODD_LINE_PATTERN_SHIFT) & LCDIF_CTRL2_ODD_LINE_PATTERN_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL2_BURST_LEN_8_SHIFT = 20u;
inline constexpr std::uint32_t LCDIF_CTRL2_BURST_LEN_8_MASK = 0x100000u;
constexpr std::uint32_t LCDIF_CTRL2_BURST_LEN_8(std::uint32_t x) { return (x << LCDIF_CTRL2_BURST_LEN_8_SHIFT) & LCDIF_CTRL2_BURST_LEN_8_MASK; }
inline constexpr std::uint32_t LCDIF_CTRL2_OUTSTANDING_REQS_SHIFT = 21u;
inline constexpr std::uint32_t LCDIF_CTRL2_OUTSTANDING_REQS_MASK = 0xE00000u;
// Three-bit field at bits 21-23, range 0..7. OUTSTANDING_REQS(2) is 0x400000, and
// OUTSTANDING_REQS(8) is 0.
constexpr std::uint32_t LCDIF_CTRL2_OUTSTANDING_REQS(std::uint32_t x) { return (x << LCDIF_CTRL2_OUTSTANDING_REQS_SHIFT) & LCDIF_CTRL2_OUTSTANDING_REQS_MASK; }

// TRANSFER_COUNT
inline constexpr std::uint32_t LCDIF_TRANSFER_COUNT_H_COUNT_SHIFT = 0u;
inline constexpr std::uint32_t LCDIF_TRANSFER_COUNT_H_COUNT_MASK = 0xFFFFu;
// Low half of TRANSFER_COUNT, 16 bits wide, range 0..65535. A count of 65536 or more keeps only
// its low 16 bits, so 65536 yields 0.
constexpr std::uint32_t LCDIF_TRANSFER_COUNT_H_COUNT(std::uint32_t x) { return (x << LCDIF_TRANSFER_COUNT_H_COUNT_SHIFT) & LCDIF_TRANSFER_COUNT_H_COUNT_MASK; }
inline constexpr std::uint32_t LCDIF_TRANSFER_COUNT_V_COUNT_SHIFT = 16u;
inline constexpr std::uint32_t LCDIF_TRANSFER_COUNT_V_COUNT_MASK = 0xFFFF0000u;
// V_COUNT fills the upper half; here the shift itself drops argument bits above bit 15.
// H_COUNT(480) | V_COUNT(272) composes 0x011001E0. Because the field reaches bit 31, decoding can
// be just reg >> 16.
constexpr std::uint32_t LCDIF_TRANSFER_COUNT_V_COUNT(std::uint32_t x) { return (x << LCDIF_TRANSFER_COUNT_V_COUNT_SHIFT) & LCDIF_TRANSFER_COUNT_V_COUNT_MASK; }

// CUR_BUF, NEXT_BUF
inline constexpr std::uint32_t LCDIF_CUR_BUF_ADDR_SHIFT = 0u;
inline constexpr std::uint32_t LCDIF_CUR_BUF_ADDR_MASK = 0xFFFFFFFFu;
// The mask spans all 32 bits and the shift is 0, so this function returns its argument unchanged,
// and masking a register with it keeps every bit.
constexpr std::uint32_t LCDIF_CUR_BUF_ADDR(std::uint32_t x) { return (x << LCDIF_CUR_BUF_ADDR_SHIFT) & LCDIF_CUR_BUF_ADDR_MASK; }
inline constexpr std::uint32_t LCDIF_NEXT_BUF_ADDR_SHIFT = 0u;
inline constexpr std::uint32_t LCDIF_NEXT_BUF_ADDR_MASK = 0xFFFFFFFFu;
// NEXT_BUF has the same whole-word layout, so any value that fits CUR_BUF fits NEXT_BUF unchanged.
constexpr std::uint32_t LCDIF_NEXT_BUF_ADDR(std::uint32_t x) { return (x << LCDIF_NEXT_BUF_ADDR_SHIFT) & LCDIF_NEXT_BUF_ADDR_MASK; }

// VDCTRL0
inline constexpr std::uint32_t LCDIF_VDCTRL0_VSYNC_PULSE_WIDTH_SHIFT = 0u;
inline constexpr std::uint32_t LCDIF_VDCTRL0_VSYNC_PULSE_WIDTH_MASK = 0x3FFFFu;
// Eighteen-bit field in bits 0-17, range 0..0x3FFFF (262143). HALF_LINE_MODE sits directly above
// at bit 18, and the mask keeps a too-large width from setting it: VSYNC_PULSE_WIDTH(0x40000) is
// 0.
constexpr std::uint32_t LCDIF_VDCTRL0_VSYNC_PULSE_WIDTH(std::uint32_t x) { return (x << LCDIF_VDCTRL0_VSYNC_PULSE_WIDTH_SHIFT) & LCDIF_VDCTRL0_VSYNC_PULSE_WIDTH_MASK; }
inline constexpr std::uint32_t LCDIF_VDCTRL0_HALF_LINE_MODE_SHIFT = 18u;
inline constexpr std::uint32_t LCDIF_VDCTRL0_HALF_LINE_MODE_MASK = 0x40000u;
constexpr std::uint32_t LCDIF_VDCTRL0_HALF_LINE_MODE(std::uint32_t x) { return (x << LCDIF_VDCTRL0_HALF_LINE_MODE_SHIFT) & LCDIF_VDCTRL0_HALF_LINE_MODE_MASK; }
inline constexpr std::uint32_t LCDIF_VDCTRL0_HALF_LINE_SHIFT = 19u;
inline constexpr std::uint32_t LCDIF_VDCTRL0_HALF_LINE_MASK = 0x80000u;
constexpr std::uint32_t LCDIF_VDCTRL0_HALF_LINE(std::uint32_t x) { return (x << LCDIF_VDCTRL0_HALF_LINE_SHIFT) & LCDIF_VDCTRL0_HALF_LINE_MASK; }
inline constexpr std::uint32_t LCDIF_VDCTRL0_VSYNC_PULSE_WIDTH_UNIT_SHIFT = 20u;
inline constexpr std::uint32_t LCDIF_VDCTRL0_VSYNC_PULSE_WIDTH_UNIT_MASK = 0x100000u;
constexpr std::uint32_t LCDIF_VDCTRL0_VSYNC_PULSE_WIDTH_UNIT(std::uint32_t x) { return (x << LCDIF_VDCTRL0_VSYNC_PULSE_WIDTH_UNIT_SHIFT) & LCDIF_VDCTRL0_VSYNC_PULSE_WIDTH_UNIT_MASK; }
inline constexpr std::uint32_t LCDIF_VDCTRL0_VSYNC_PERIOD_UNIT_SHIFT = 21u;
inline constexpr std::uint32_t LCDIF_VDCTRL0_VSYNC_PERIOD_UNIT_MASK = 0x200000u;
// The two _UNIT bits, 20 and 21, are single flags separate from the counts. Setting one does not
// rescale any value passed to VSYNC_PULSE_WIDTH or VDCTRL1_VSYNC_PERIOD, which store their
// arguments as given.
constexpr std::uint32_t LCDIF_VDCTRL0_VSYNC_PERIOD_UNIT(std::uint32_t x) { return (x << LCDIF_VDCTRL0_VSYNC_PERIOD_UNIT_SHIFT) & LCDIF_VDCTRL0_VSYNC_PERIOD_UNIT_MASK; }
inline constexpr std::uint32_t LCDIF_VDCTRL0_ENABLE_POL_SHIFT = 24u;
inline constexpr std::uint32_t LCDIF_VDCTRL0_ENABLE_POL_MASK = 0x1000000u;
// The four _POL bits fill bits 24-27 in the order ENABLE, DOTCLK, HSYNC, VSYNC. All four together
// form the mask 0xF000000.
constexpr std::uint32_t LCDIF_VDCTRL0_ENABLE_POL(std::uint32_t x) { return (x << LCDIF_VDCTRL0_ENABLE_POL_SHIFT) & LCDIF_VDCTRL0_ENABLE_POL_MASK; }
inline constexpr std::uint32_t LCDIF_VDCTRL0_DOTCLK_POL_SHIFT = 25u;
inline constexpr std::uint32_t LCDIF_VDCTRL0_DOTCLK_POL_MASK = 0x2000000u;
constexpr std::uint32_t LCDIF_VDCTRL0_DOTCLK_POL(std::uint32_t x) { return (x << LCDIF_VDCTRL0_DOTCLK_POL_SHIFT) & LCDIF_VDCTRL0_DOTCLK_POL_MASK; }
inline constexpr std::uint32_t LCDIF_VDCTRL0_HSYNC_POL_SHIFT = 26u;
inline constexpr std::uint32_t LCDIF_VDCTRL0_HSYNC_POL_MASK = 0x4000000u;
constexpr std::uint32_t LCDIF_VDCTRL0_HSYNC_POL(std::uint32_t x) { return (x << LCDIF_VDCTRL0_HSYNC_POL_SHIFT) & LCDIF_VDCTRL0_HSYNC_POL_MASK; }
inline constexpr std::uint32_t LCDIF_VDCTRL0_VSYNC_POL_SHIFT = 27u;
inline constexpr std::uint32_t LCDIF_VDCTRL0_VSYNC_POL_MASK = 0x8000000u;
constexpr std::uint32_t LCDIF_VDCTRL0_VSYNC_POL(std::uint32_t x) { return (x << LCDIF_VDCTRL0_VSYNC_POL_SHIFT) & LCDIF_VDCTRL0_VSYNC_POL_MASK; }
inline constexpr std::uint32_t LCDIF_VDCTRL0_ENABLE_PRESENT_SHIFT = 28u;
inline constexpr std::uint32_t LCDIF_VDCTRL0_ENABLE_PRESENT_MASK = 0x10000000u;
// ENABLE_PRESENT at bit 28 lies just above the polarity bits, so a value built from the four _POL
// functions never touches it.
constexpr std::uint32_t LCDIF_VDCTRL0_ENABLE_PRESENT(std::uint32_t x) { return (x << LCDIF_VDCTRL0_ENABLE_PRESENT_SHIFT) & LCDIF_VDCTRL0_ENABLE_PRESENT_MASK; }

// VDCTRL1..VDCTRL4
inline constexpr std::uint32_t LCDIF_VDCTRL1_VSYNC_PERIOD_SHIFT = 0u;
inline constexpr std::uint32_t LCDIF_VDCTRL1_VSYNC_PERIOD_MASK = 0xFFFFFFFFu;
// VSYNC_PERIOD takes the whole of VDCTRL1, so any 32-bit value passes through unchanged. It is the
// only count in VDCTRL1..VDCTRL4 with no limit below 2^32.
constexpr std::uint32_t LCDIF_VDCTRL1_VSYNC_PERIOD(std::uint32_t x) { return (x << LCDIF_VDCTRL1_VSYNC_PERIOD_SHIFT) & LCDIF_VDCTRL1_VSYNC_PERIOD_MASK; }
inline constexpr std::uint32_t LCDIF_VDCTRL2_HSYNC_PERIOD_SHIFT = 0u;
inline constexpr std::uint32_t LCDIF_VDCTRL2_HSYNC_PERIOD_MASK = 0x3FFFFu;
// Eighteen-bit period in bits 0-17, range 0..262143. Larger values keep only their low 18 bits,
// for example HSYNC_PERIOD(0x40001) is 0x1.
constexpr std::uint32_t LCDIF_VDCTRL2_HSYNC_PERIOD(std::uint32_t x) { return (x << LCDIF_VDCTRL2_HSYNC_PERIOD_SHIFT) & LCDIF_VDCTRL2_HSYNC_PERIOD_MASK; }
inline constexpr std::uint32_t LCDIF_VDCTRL2_HSYNC_PULSE_WIDTH_SHIFT = 18u;
inline constexpr std::uint32_t LCDIF_VDCTRL2_HSYNC_PULSE_WIDTH_MASK = 0xFFFC0000u;
// The pulse width gets the 14 bits above the period (bits 18-31), so its range is 0..16383, and
// the two VDCTRL2 masks together cover the whole word. The shift alone discards argument bits
// above bit 13, so HSYNC_PULSE_WIDTH(16384) is 0.
constexpr std::uint32_t LCDIF_VDCTRL2_HSYNC_PULSE_WIDTH(std::uint32_t x) { return (x << LCDIF_VDCTRL2_HSYNC_PULSE_WIDTH_SHIFT) & LCDIF_VDCTRL2_HSYNC_PULSE_WIDTH_MASK; }
inline constexpr std::uint32_t LCDIF_VDCTRL3_VERTICAL_WAIT_CNT_SHIFT = 0u;
inline constexpr std::uint32_t LCDIF_VDCTRL3_VERTICAL_WAIT_CNT_MASK = 0xFFFFu;
// Sixteen-bit count in bits 0-15, range 0..65535.
constexpr std::uint32_t LCDIF_VDCTRL3_VERTICAL_WAIT_CNT(std::uint32_t x) { return (x << LCDIF_VDCTRL3_VERTICAL_WAIT_CNT_SHIFT) & LCDIF_VDCTRL3_VERTICAL_WAIT_CNT_MASK; }
inline constexpr std::uint32_t LCDIF_VDCTRL3_HORIZONTAL_WAIT_CNT_SHIFT = 16u;
inline constexpr std::uint32_t LCDIF_VDCTRL3_HORIZONTAL_WAIT_CNT_MASK = 0xFFF0000u;
// Only 12 bits wide (bits 16-27), narrower than the vertical count below it.
// HORIZONTAL_WAIT_CNT(4095) is 0xFFF0000. HORIZONTAL_WAIT_CNT(4096) is 0, because bit 12 of the
// argument would land on bit 28, where VSYNC_ONLY sits.
constexpr std::uint32_t LCDIF_VDCTRL3_HORIZONTAL_WAIT_CNT(std::uint32_t x) { return (x << LCDIF_VDCTRL3_HORIZONTAL_WAIT_CNT_SHIFT) & LCDIF_VDCTRL3_HORIZONTAL_WAIT_CNT_MASK; }
inline constexpr std::uint32_t LCDIF_VDCTRL3_VSYNC_ONLY_SHIFT = 28u;
inline constexpr std::uint32_t LCDIF_VDCTRL3_VSYNC_ONLY_MASK = 0x10000000u;
constexpr std::uint32_t LCDIF_VDCTRL3_VSYNC_ONLY(std::uint32_t x) { return (x << LCDIF_VDCTRL3_VSYNC_ONLY_SHIFT) & LCDIF_VDCTRL3_VSYNC_ONLY_MASK; }
inline constexpr std::uint32_t LCDIF_VDCTRL3_MUX_SYNC_SIGNALS_SHIFT = 29u;
inline constexpr std::uint32_t LCDIF_VDCTRL3_MUX_SYNC_SIGNALS_MASK = 0x20000000u;
constexpr std::uint32_t LCDIF_VDCTRL3_MUX_SYNC_SIGNALS(std::uint32_t x) { return (x << LCDIF_VDCTRL3_MUX_SYNC_SIGNALS_SHIFT) & LCDIF_VDCTRL3_MUX_SYNC_SIGNALS_MASK; }
inline constexpr std::uint32_t LCDIF_VDCTRL4_DOTCLK_H_VALID_DATA_CNT_SHIFT = 0u;
inline constexpr std::uint32_t LCDIF_VDCTRL4_DOTCLK_H_VALID_DATA_CNT_MASK = 0x3FFFFu;
// Eighteen-bit count in bits 0-17, range 0..262143. SYNC_SIGNALS_ON sits directly above at bit 18,
// and the mask keeps an oversized count from setting it.
constexpr std::uint32_t LCDIF_VDCTRL4_DOTCLK_H_VALID_DATA_CNT(std::uint32_t x) { return (x << LCDIF_VDCTRL4_DOTCLK_H_VALID_DATA_CNT_SHIFT) & LCDIF_VDCTRL4_DOTCLK_H_VALID_DATA_CNT_MASK; }
inline constexpr std::uint32_t LCDIF_VDCTRL4_SYNC_SIGNALS_ON_SHIFT = 18u;
inline constexpr std::uint32_t LCDIF_VDCTRL4_SYNC_SIGNALS_ON_MASK = 0x40000u;
constexpr std::uint32_t LCDIF_VDCTRL4_SYNC_SIGNALS_ON(std::uint32_t x) { return (x << LCDIF_VDCTRL4_SYNC_SIGNALS_ON_SHIFT) & LCDIF_VDCTRL4_SYNC_SIGNALS_ON_MASK; }
inline constexpr std::uint32_t LCDIF_VDCTRL4_DOTCLK_DLY_SEL_SHIFT = 29u;
inline constexpr std::uint32_t LCDIF_VDCTRL4_DOTCLK_DLY_SEL_MASK = 0xE0000000u;
// Three-bit field in the top bits 29-31, range 0..7. DOTCLK_DLY_SEL(7) is 0xE0000000, and
// DOTCLK_DLY_SEL(8) is 0 because the shift pushes bit 3 out of the word.
constexpr std::uint32_t LCDIF_VDCTRL4_DOTCLK_DLY_SEL(std::uint32_t x) { return (x << LCDIF_VDCTRL4_DOTCLK_DLY_SEL_SHIFT) & LCDIF_VDCTRL4_DOTCLK_DLY_SEL_MASK; }

// BM_ERROR_STAT, CRC_STAT
inline constexpr std::uint32_t LCDIF_BM_ERROR_STAT_ADDR_SHIFT = 0u;
inline constexpr std::uint32_t LCDIF_BM_ERROR_STAT_ADDR_MASK = 0xFFFFFFFFu;
// Whole-word field, so the function returns its argument unchanged.
constexpr std::uint32_t LCDIF_BM_ERROR_STAT_ADDR(std::uint32_t x) { return (x << LCDIF_BM_ERROR_STAT_ADDR_SHIFT) & LCDIF_BM_ERROR_STAT_ADDR_MASK; }
inline constexpr std::uint32_t LCDIF_CRC_STAT_CRC_VALUE_SHIFT = 0u;
inline constexpr std::uint32_t LCDIF_CRC_STAT_CRC_VALUE_MASK = 0xFFFFFFFFu;
// CRC_VALUE likewise takes the whole register; decoding is the raw register value.
constexpr std::uint32_t LCDIF_CRC_STAT_CRC_VALUE(std::uint32_t x) { return (x << LCDIF_CRC_STAT_CRC_VALUE_SHIFT) & LCDIF_CRC_STAT_CRC_VALUE_MASK; }

// STAT (read-only)
inline constexpr std::uint32_t LCDIF_STAT_LFIFO_COUNT_SHIFT = 0u;
inline constexpr std::uint32_t LCDIF_STAT_LFIFO_COUNT_MASK = 0x1FFu;
// Nine-bit count in bits 0-8. Decoding is stat & LCDIF_STAT_LFIFO_COUNT_MASK with no shift, giving
// 0..511.
constexpr std::uint32_t LCDIF_STAT_LFIFO_COUNT(std::uint32_t x) { return (x << LCDIF_STAT_LFIFO_COUNT_SHIFT) & LCDIF_STAT_LFIFO_COUNT_MASK; }
inline constexpr std::uint32_t LCDIF_STAT_TXFIFO_EMPTY_SHIFT = 26u;
inline constexpr std::uint32_t LCDIF_STAT_TXFIFO_EMPTY_MASK = 0x4000000u;
// Single-bit status fields sit far from bit 0, so test them with (stat & MASK) != 0 rather than
// comparing with 1. A set TXFIFO_EMPTY reads as 0x4000000.
constexpr std::uint32_t LCDIF_STAT_TXFIFO_EMPTY(std::uint32_t x) { return (x << LCDIF_STAT_TXFIFO_EMPTY_SHIFT) & LCDIF_STAT_TXFIFO_EMPTY_MASK; }
inline constexpr std::uint32_t LCDIF_STAT_TXFIFO_FULL_SHIFT = 27u;
inline constexpr std::uint32_t LCDIF_STAT_TXFIFO_FULL_MASK = 0x8000000u;
constexpr std::uint32_t LCDIF_STAT_TXFIFO_FULL(std::uint32_t x) { return (x << LCDIF_STAT_TXFIFO_FULL_SHIFT) & LCDIF_STAT_TXFIFO_FULL_MASK; }
inline constexpr std::uint32_t LCDIF_STAT_LFIFO_EMPTY_SHIFT = 28u;
inline constexpr std::uint32_t LCDIF_STAT_LFIFO_EMPTY_MASK = 0x10000000u;
constexpr std::uint32_t LCDIF_STAT_LFIFO_EMPTY(std::uint32_t x) { return (x << LCDIF_STAT_LFIFO_EMPTY_SHIFT) & LCDIF_STAT_LFIFO_EMPTY_MASK; }
inline constexpr std::uint32_t LCDIF_STAT_LFIFO_FULL_SHIFT = 29u;
inline constexpr std::uint32_t LCDIF_STAT_LFIFO_FULL_MASK = 0x20000000u;
constexpr std::uint32_t LCDIF_STAT_LFIFO_FULL(std::uint32_t x) { return (x << LCDIF_STAT_LFIFO_FULL_SHIFT) & LCDIF_STAT_LFIFO_FULL_MASK; }
inline constexpr std::uint32_t LCDIF_STAT_DMA_REQ_SHIFT = 30u;
inline constexpr std::uint32_t LCDIF_STAT_DMA_REQ_MASK = 0x40000000u;
constexpr std::uint32_t LCDIF_STAT_DMA_REQ(std::uint32_t x) { return (x << LCDIF_STAT_DMA_REQ_SHIFT) & LCDIF_STAT_DMA_REQ_MASK; }
inline constexpr std::uint32_t LCDIF_STAT_PRESENT_SHIFT = 31u;
inline constexpr std::uint32_t LCDIF_STAT_PRESENT_MASK = 0x80000000u;
// Bit 31. As with the other bit-31 fields here, only bit 0 of the argument survives the shift.
constexpr std::uint32_t LCDIF_STAT_PRESENT(std::uint32_t x) { return (x << LCDIF_STAT_PRESENT_SHIFT) & LCDIF_STAT_PRESENT_MASK; }

// THRES
inline constexpr std::uint32_t LCDIF_THRES_PANIC_SHIFT = 0u;
inline constexpr std::uint32_t LCDIF_THRES_PANIC_MASK = 0x1FFu;
// Nine-bit threshold in bits 0-8, the same width as STAT_LFIFO_COUNT, so any count decoded from
// STAT fits here without truncation.
constexpr std::uint32_t LCDIF_THRES_PANIC(std::uint32_t x) { return (x << LCDIF_THRES_PANIC_SHIFT) & LCDIF_THRES_PANIC_MASK; }
inline constexpr std::uint32_t LCDIF_THRES_FASTCLOCK_SHIFT = 16u;
inline constexpr std::uint32_t LCDIF_THRES_FASTCLOCK_MASK = 0x1FF0000u;
// Nine bits at 16-24, range 0..511. FASTCLOCK(511) is 0x1FF0000, and FASTCLOCK(512) is 0.
constexpr std::uint32_t LCDIF_THRES_FASTCLOCK(std::uint32_t x) { return (x << LCDIF_THRES_FASTCLOCK_SHIFT) & LCDIF_THRES_FASTCLOCK_MASK; }
