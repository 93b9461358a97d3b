// Argument checks of the drivers. A failed check reports the expression and where it stands on
// the debugger's console and ends the program; it never returns.
#pragma once

#define FW_ASSERT(expr) ((expr) ? static_cast<void>(0) : fw_assert_failed(#expr, __FILE_NAME__, __LINE__))

[[noreturn]] void fw_assert_failed(const char* expression, const char* file, int line);
