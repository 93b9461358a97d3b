// Pictures of the panel as PNG files: every frame the panel switches to (--frames) and what it
// shows at chosen moments (--screenshot).
#pragma once

#include <cstdint>
#include <string>

#include "main/options.h"
#include "main/run.h"
#include "models/lcdif.h"

namespace sim {

// Writes the panel's pixels as an 8-bit RGB PNG, replacing only a regular file at `path` and only
// with a complete picture; false with `error` set when it cannot.
bool write_png(const std::string& path, const LcdPanel::Pixels& pixels, std::string& error);

// "frame-0001-4412.345ms.png": the frame's number and the virtual time its scan ended.
std::string frame_file_name(std::uint64_t number, Cycles time);

// Lets the run follow the panel: it counts the frames the panel switches to (for the summary
// and --until frame:N) after --frames has written each of them, and takes the screenshots.
// False with `error` set when the frames folder cannot be made. A file that cannot be written
// ends the run with kExitIncomplete.
bool record_panel(Run& run, LcdPanel& panel, const Options& options, std::string& error);

}  // namespace sim
