// Multiple buffering of layer 0.
#pragma once

#include <cstdint>

#include "gui/src/geometry.h"

namespace gui::multibuf {

void reset();  // every index and the count 0, the pending index included

// GUI_MULTIBUF_Begin for a frame that draws only inside `areas` (screen coordinates) and covers
// every pixel of them: with two buffers the new back buffer then gets only what the frame
// before drew and this one will not.
void begin_frame(const Rect* areas, int count);

// Drawing reaches the buffer; outside a frame it is not on record, so the next frame copies the
// whole buffer.
void note_drawing();

// Bytes copied between buffers since reset(). With `on`, every frame copies the whole buffer.
std::uint64_t bytes_copied();
void set_full_copy(bool on);

}  // namespace gui::multibuf
