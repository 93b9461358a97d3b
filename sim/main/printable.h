// User-supplied text (arguments, file names, script lines) as it may appear in a message.
#pragma once

#include <string>
#include <string_view>

namespace sim {

// `text` with every byte outside printable ASCII shown as \xNN, so that a message never carries
// control characters from a file or an argument to the terminal.
std::string printable(std::string_view text);

// The most of a quoted text that a message shows.
inline constexpr std::size_t kExcerptBytes = 64;

// printable() of a word or a value that a message quotes: of a longer text only the first
// kExcerptBytes show, followed by how long it was, so that a stray megabyte stays out of it.
std::string excerpt(std::string_view text);

}  // namespace sim
