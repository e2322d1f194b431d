/*
 * Appends lines to one file and moves that file aside when the next line would pass its byte
 * limit. The size is read from the file at each open and then counted up in size_ by appendLine,
 * which calls rotate before it writes. After a failed open fd_ stays at -1, and later appendLine
 * calls return false without trying again.
 */
#include "platform/AppendOnlyFile.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"
#include "platform/DataFolder.h"

namespace platform {

AppendOnlyFile::AppendOnlyFile(std::filesystem::path path, std::size_t rotateAt) : path_(std::move(path)), rotateAt_(rotateAt) {
    open();
}

AppendOnlyFile::~AppendOnlyFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::filesystem::path AppendOnlyFile::rotatedPath() const {
    auto rotated = path_;
    // "game.log" gives "game.1.log": the new extension carries the old one behind it.
    rotated.replace_extension(".1" + path_.extension().string());
    return rotated;
}

void AppendOnlyFile::open() {
    std::string error;
    fd_ = openPlainFile(path_, O_WRONLY | O_APPEND, error);
    if (fd_ < 0) {
        engine::log().write("cannot open " + path_.string() + " (" + error + ")");
        return;
    }
    struct stat info {};
    size_ = ::fstat(fd_, &info) == 0 ? static_cast<std::size_t>(info.st_size) : 0;
}

void AppendOnlyFile::rotate() {
    ::close(fd_);
    fd_ = -1;
    // rename() replaces a link in the old file's place, never what it points to. Where the move
    // fails, the lines start over in this file: it never grows without bound.
    std::error_code ec;
    std::filesystem::rename(path_, rotatedPath(), ec);
    if (ec) std::filesystem::resize_file(path_, 0, ec);
    open();
}

bool AppendOnlyFile::appendLine(std::string_view line) {
    if (fd_ < 0) return false;
    std::string whole(line);
    whole += '\n';
    // With rotateAt_ 100 and size_ 90, a 10-byte line still fits and an 11-byte one rotates. The
    // min keeps the unsigned subtraction from wrapping when the file is already over the limit.
    if (size_ > 0 && whole.size() > rotateAt_ - std::min(size_, rotateAt_)) rotate();
    if (fd_ < 0) return false;
    ssize_t written;
    do {
        written = ::write(fd_, whole.data(), whole.size());
    } while (written < 0 && errno == EINTR);
    if (written > 0) size_ += static_cast<std::size_t>(written);
    return written == static_cast<ssize_t>(whole.size());
}

} // namespace platform
