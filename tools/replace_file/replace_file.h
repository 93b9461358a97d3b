// Writing an output file without ever harming what stood at its path before.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace tools {

// Writes the file at `path` through `write`, which gets a stream on a new file beside it and
// returns why it failed, or nothing. Only a complete file is renamed onto `path`; on any failure
// the new file is removed and `path` is left as it was. A path that exists and is not a regular
// file (a device, a directory, a link, a pipe) is refused without being touched.
//
// Returns why the file could not be written, or nothing.
std::string replace_file(const std::filesystem::path& path,
                         const std::function<std::string(std::FILE*)>& write);

}  // namespace tools
