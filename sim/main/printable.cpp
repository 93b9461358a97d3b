/*
 * Escapes non-printable bytes for messages and shortens long quotes.
 */
#include "main/printable.h"

#include <cstdio>
#include <string>

namespace sim {

std::string printable(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += c;
      continue;
    }
    char escaped[8];
    // A tab becomes \x09, and each byte of non-ASCII UTF-8 is escaped on its own.
    std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
    shown += escaped;
  }
  return shown;
}

std::string excerpt(std::string_view text) {
  // A 100-byte text shows its first 64 bytes, then "... (100 bytes)".
  if (text.size() <= kExcerptBytes) return printable(text);
  return printable(text.substr(0, kExcerptBytes)) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace sim
