#include "platform/Gallery.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "engine/Log.h"
#include "platform/ChildProcess.h"

namespace platform {

namespace {

constexpr std::string_view kNumberMark = "{0}";
constexpr int kMostNumbers = 100000;

// Asked off the main loop, but a photo being written holds the game's exit: a tool that hangs
// must not.
constexpr std::chrono::milliseconds kAskLimit{1500};

// A folder the photos may go to: an absolute path of one line. Anything else would put them
// under whatever the working directory happens to be.
bool isUsableFolder(const std::string& path) {
    return !path.empty() && path.find('\n') == std::string::npos && std::filesystem::path(path).is_absolute();
}

std::optional<std::filesystem::path> home() {
    const char* value = std::getenv("HOME");
    if (!value || !isUsableFolder(value)) return std::nullopt;
    return std::filesystem::path(value);
}

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write() may take fewer bytes than offered, so each round goes on from done.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::optional<std::filesystem::path> picturesFolder() {
    auto answer = runAndRead({"xdg-user-dir", "PICTURES"}, kAskLimit);
    while (answer && !answer->empty() && answer->back() == '\n') answer->pop_back();
    // Without a configured folder the tool answers with the home folder itself.
    if (answer && isUsableFolder(*answer) && std::filesystem::path(*answer) != home()) return *answer;
    if (auto folder = home()) return *folder / "Pictures";
    return std::nullopt;
}

std::optional<std::filesystem::path> saveToGallery(const std::vector<std::uint8_t>& png, const std::string& album,
                                                   const std::string& fileName) {
    auto pictures = picturesFolder();
    if (!pictures) {
        engine::log().write("Gallery: no pictures folder (HOME is not an absolute path and xdg-user-dir gave none); "
                            "the photo is not saved");
        return std::nullopt;
    }
    auto folder = *pictures / album;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return std::nullopt;
    auto mark = fileName.find(kNumberMark);
    for (int number = 1; number <= kMostNumbers; ++number) {
        std::string name = fileName;
        if (mark != std::string::npos) name.replace(mark, kNumberMark.size(), std::to_string(number));
        auto path = folder / name;
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST && mark != std::string::npos) continue;
        if (fd < 0) return std::nullopt;
        bool ok = writeAll(fd, png);
        ok = ::close(fd) == 0 && ok;
        if (!ok) {
            std::filesystem::remove(path, error);
            return std::nullopt;
        }
        return path;
    }
    return std::nullopt;
}

} // namespace platform
