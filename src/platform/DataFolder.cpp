#include "platform/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

namespace platform {

namespace {

// The game's folder under an XDG base folder: the variable's when set, else the given place in
// the home folder, else beside the working directory.
std::filesystem::path xdgFolder(const char* variable, const char* underHome, const char* fallback) {
    if (const char* xdg = std::getenv(variable); xdg && *xdg) return std::filesystem::path(xdg) / "fashion-studio";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / underHome / "fashion-studio";
    return std::filesystem::current_path() / fallback;
}

} // namespace

std::filesystem::path defaultDataFolder() { return xdgFolder("XDG_DATA_HOME", ".local/share", "fashion-studio-data"); }
std::filesystem::path defaultStateFolder() { return xdgFolder("XDG_STATE_HOME", ".local/state", "fashion-studio-data"); }
std::filesystem::path defaultCacheFolder() { return xdgFolder("XDG_CACHE_HOME", ".cache", "fashion-studio-data/cache"); }

std::filesystem::path makeRunFolder(std::string& error) {
    std::error_code ec;
    auto pattern = (std::filesystem::temp_directory_path(ec) / "fashion-studio-XXXXXX").string();
    if (ec) pattern = "/tmp/fashion-studio-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        error = std::strerror(errno);
        return {};
    }
    return pattern;
}

bool makeDataFolder(const std::filesystem::path& folder, std::string& error) {
    if (folder.empty()) {
        error = "no folder was named";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!ec && !std::filesystem::is_directory(folder, ec)) ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) error = ec.message();
    return !ec;
}

namespace {

// What the game keeps in its data folder: the store with its companions, lock and set-aside
// copies, the log, screenshots, the analytics events and the remote switches.
bool isGameFileName(const std::string& name) {
    return name.starts_with("prefs.db") || name == "fashion-studio.log" || name.ends_with(".png") ||
           name == "analytics.jsonl" || name == "remote.json";
}

// The studio's photos and the share cache: folders of pictures only.
bool isGameFolder(const std::filesystem::directory_entry& folder) {
    const std::string name = folder.path().filename().string();
    std::error_code ec;
    if ((name != "Quorbel" && name != "cache") || folder.is_symlink(ec) || !folder.is_directory(ec)) return false;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path(), ec))
        if (!entry.is_regular_file(ec) || entry.is_symlink(ec) || !entry.path().filename().string().ends_with(".png")) return false;
    return !ec;
}

} // namespace

bool holdsOnlyGameFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(folder, ec))) return true;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(folder, ec))) return false;
    bool ours = false, empty = true;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (isGameFolder(entry)) continue;
        if (!entry.is_regular_file(ec) || entry.is_symlink(ec) || !isGameFileName(name)) return false;
        ours = ours || name == "prefs.db" || name == "fashion-studio.log";
        empty = false;
    }
    return !ec && (empty || ours);
}

bool isPlainFileOrAbsent(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT;
    return S_ISREG(info.st_mode);
}

int openPlainFile(const std::filesystem::path& path, int flags, std::string& error) {
    // O_NONBLOCK so a FIFO in its place cannot hang the open; the check below refuses it.
    int fd = ::open(path.c_str(), flags | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = "it is not a plain file";
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& path) {
    // A folder or a FIFO is not a file to read (the FIFO would block).
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    auto temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            if (error) *error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        if (error) *error = "cannot rename to " + path.string() + ": " + ec.message();
        return false;
    }
    return true;
}

} // namespace platform
