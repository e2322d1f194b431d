#pragma once
#include <filesystem>
#include <string_view>

namespace platform {

// A file that only grows by whole lines: each line goes out in one write to a file opened for
// appending, so a killed process leaves every line it finished and no torn one between them.
class AppendOnlyFile {
public:
    explicit AppendOnlyFile(const std::filesystem::path& path);
    ~AppendOnlyFile();
    AppendOnlyFile(const AppendOnlyFile&) = delete;
    AppendOnlyFile& operator=(const AppendOnlyFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Appends the line and its newline; false when the file is not open or the write failed.
    bool appendLine(std::string_view line);

private:
    int fd_ = -1;
};

} // namespace platform
