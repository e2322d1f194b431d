#pragma once
#include <cstddef>
#include <filesystem>
#include <limits>
#include <string_view>

namespace platform {

// A file that only grows by whole lines: each line goes out in one write to a file opened for
// appending, so a killed process leaves every line it finished and no torn one between them.
// A line that would take it past `rotateAt` bytes first moves the file aside as "<name>.1<ext>"
// (replacing the one moved before), so it holds at most about twice that. A link or a FIFO in
// its place is never opened.
class AppendOnlyFile {
public:
    explicit AppendOnlyFile(std::filesystem::path path, std::size_t rotateAt = std::numeric_limits<std::size_t>::max());
    ~AppendOnlyFile();
    AppendOnlyFile(const AppendOnlyFile&) = delete;
    AppendOnlyFile& operator=(const AppendOnlyFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Appends the line and its newline; false when the file is not open or the write failed.
    bool appendLine(std::string_view line);
    // Where the older lines go.
    std::filesystem::path rotatedPath() const;

private:
    void open();
    void rotate();

    std::filesystem::path path_;
    std::size_t rotateAt_;
    std::size_t size_ = 0;
    int fd_ = -1;
};

} // namespace platform
