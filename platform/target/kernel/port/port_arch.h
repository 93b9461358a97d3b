// What the Cortex-M7 port adds to the kernel's headers.
#pragma once

// Nothing could show the text of a failed assertion, so the target keeps none.
#define portASSERT_TEXT(text) nullptr
