// The test firmware's board: QEMU's mps2-an500 with semihosting for its output.
#pragma once

#include <cstdint>

inline constexpr int kBoardIrqCount = 32;

// One line on the debugger's console.
void board_print(const char* text);
// Ends the run: QEMU exits with 0 when `passed`, else with 1.
[[noreturn]] void board_exit(bool passed);

// Set by the test program: its two interrupt handlers.
void board_irq_a();
void board_irq_b();
inline constexpr int kBoardIrqA = 20;
inline constexpr int kBoardIrqB = 21;
