// User-supplied text (arguments, file names, script lines) as it may appear in a message.
#pragma once

#include <string>
#include <string_view>

namespace sim {

// `text` with every byte outside printable ASCII shown as \xNN, so that a message never carries
// control characters from a file or an argument to the terminal.
std::string printable(std::string_view text);

}  // namespace sim
