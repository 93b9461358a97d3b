/*
 * Fills an exclusively created file beside the path through the caller's callback, renames it onto
 * the path only after callback, flush and close all succeed, and unlinks it otherwise.
 */
#include "replace_file/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace tools {

namespace {

// A name beside `path` that no other file has: this process and a counter, created exclusively.
int create_beside(const std::filesystem::path& path, std::filesystem::path& created)
{
    // Shared by all calls in the process, so successive calls never reuse a name.
    static unsigned counter = 0;
    for (;;) {
        std::string name = ".";
        name += path.filename().string();
        name += '.';
        name += std::to_string(::getpid());
        name += '-';
        name += std::to_string(counter++);
        name += ".tmp";
        created = path;
        created.replace_filename(name);
        const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // EEXIST means the name is taken and the loop tries the next counter; any other failure
        // returns -1, leaving errno for the caller's message.
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
}

}  // namespace

std::string replace_file(const std::filesystem::path& path,
                         const std::function<std::string(std::FILE*)>& write)
{
    std::error_code status_error;
    // On any error, including a missing path, the status does not count as existing, so writing
    // goes ahead.
    const auto status = std::filesystem::symlink_status(path, status_error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        return "it exists and is not a regular file";
    }

    std::filesystem::path created;
    const int fd = create_beside(path, created);
    if (fd < 0) {
        return std::string("cannot create a file beside it: ") + std::strerror(errno);
    }
    std::FILE* out = ::fdopen(fd, "wb");
    if (out == nullptr) {
        const std::string reason = std::strerror(errno);
        ::close(fd);
        ::unlink(created.c_str());
        return reason;
    }

    std::string reason = write(out);
    // Flushing before close reports a buffered write's failure; only the first failure's reason is
    // kept.
    if (reason.empty() && std::fflush(out) != 0) {
        reason = std::strerror(errno);
    }
    if (std::fclose(out) != 0 && reason.empty()) {
        reason = std::strerror(errno);
    }
    // The new file sits in path's directory, so rename replaces path in one step.
    if (reason.empty() && ::rename(created.c_str(), path.c_str()) != 0) {
        reason = std::strerror(errno);
    }
    if (!reason.empty()) {
        ::unlink(created.c_str());
    }
    return reason;
}

}  // namespace tools
