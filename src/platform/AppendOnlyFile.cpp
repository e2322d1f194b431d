/*
 * Keeps one descriptor from construction to destruction and sends each line to it together with
 * its newline.
 */
#include "platform/AppendOnlyFile.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace platform {

AppendOnlyFile::AppendOnlyFile(const std::filesystem::path& path)
    : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {}

AppendOnlyFile::~AppendOnlyFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool AppendOnlyFile::appendLine(std::string_view line) {
    if (fd_ < 0) return false;
    std::string whole(line);
    whole += '\n';
    ssize_t written;
    // An interrupted call has written nothing, so repeating it cannot double the line; a partial
    // write is reported as failure.
    do {
        written = ::write(fd_, whole.data(), whole.size());
    } while (written < 0 && errno == EINTR);
    return written == static_cast<ssize_t>(whole.size());
}

} // namespace platform
