// What the simulator's port adds to the kernel's headers.
#pragma once

// A failed assertion names its expression in the simulator's report.
#define portASSERT_TEXT(text) text
