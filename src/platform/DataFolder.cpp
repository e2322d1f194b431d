/*
 * Chooses the game's folders and does the careful file work in them. The openers ask the
 * descriptor they hold, not the path, whether it is a plain file, so the answer is about the very
 * file that is then used. Reading goes through readPlainFile, whose flags decide whether a link is
 * followed; writing goes to a temporary file that is renamed into place. Failures come back as
 * false, -1 or an empty result, often with a reason.
 */
#include "platform/DataFolder.h"

#include "engine/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace platform {

namespace {

// The game's folder under an XDG base folder: the variable's when set, else the given place in
// the home folder, else beside the working directory.
std::filesystem::path xdgFolder(const char* variable, const char* underHome, const char* fallback) {
    // A variable set to an empty string counts as unset, here and for HOME.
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
    // temp_directory_path gives an empty path on failure, which would have left the pattern
    // relative to the working directory.
    if (ec) pattern = "/tmp/fashion-studio-XXXXXX";
    // mkdtemp replaces the X's inside `pattern` itself, so the string afterwards names the folder
    // that was made.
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
    // Catches a path already taken by something other than a folder, whatever create_directories
    // reported for it.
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
    // The link test comes before is_directory, which follows links and would accept a link to a
    // folder elsewhere.
    if ((name != "Quorbel" && name != "cache") || folder.is_symlink(ec) || !folder.is_directory(ec)) return false;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path(), ec))
        if (!entry.is_regular_file(ec) || entry.is_symlink(ec) || !entry.path().filename().string().ends_with(".png")) return false;
    // A folder that cannot be opened gives an iterator already at its end and sets ec, so the loop
    // is skipped and the folder is refused here.
    return !ec;
}

} // namespace

bool holdsOnlyGameFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(folder, ec))) return true;
    // symlink_status looks at the link itself, so a link to a folder is refused too.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(folder, ec))) return false;
    bool ours = false, empty = true;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // Passed over without clearing `empty`: a folder that holds nothing but "cache" still
        // counts as empty.
        if (isGameFolder(entry)) continue;
        if (!entry.is_regular_file(ec) || entry.is_symlink(ec) || !isGameFileName(name)) return false;
        // Only these two exact names mark the folder as the game's. A lone analytics.jsonl or some
        // .png files are allowed names but do not prove it, so the folder is refused; with
        // prefs.db beside them it passes.
        ours = ours || name == "prefs.db" || name == "fashion-studio.log";
        empty = false;
    }
    return !ec && (empty || ours);
}

bool isPlainFileOrAbsent(const std::filesystem::path& path) {
    struct stat info {};
    // Only a missing path counts as absent. Another failure, such as a parent folder that may not
    // be searched, gives false.
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT;
    return S_ISREG(info.st_mode);
}

int openPlainFile(const std::filesystem::path& path, int flags, std::string& error) {
    // O_NONBLOCK so a FIFO in its place cannot hang the open; the check below refuses it.
    int fd = ::open(path.c_str(), flags | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        // ELOOP is how open reports a link in the last place of the path under O_NOFOLLOW.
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

namespace {

// Up to `size` bytes from an open file; none on a read error.
std::optional<std::vector<std::uint8_t>> readAll(int fd, std::size_t size) {
    // The size was taken before reading, so bytes added to the file meanwhile are left out.
    std::vector<std::uint8_t> bytes(size);
    std::size_t done = 0;
    while (done < size) {
        ssize_t got = ::read(fd, bytes.data() + done, size - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;  // shrank meanwhile
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

std::optional<std::vector<std::uint8_t>> readPlainFile(const std::filesystem::path& path, std::size_t maxBytes, int flags) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | flags);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    // Stays without a value unless the read succeeds. An empty file gives an empty vector instead,
    // so callers can tell the two apart.
    std::optional<std::vector<std::uint8_t>> bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // Compared before readAll allocates, so an oversized file costs no memory; one of exactly
        // maxBytes is read.
        if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
            engine::log().write(path.string() + " is " + std::to_string(info.st_size) + " bytes, more than the " +
                                std::to_string(maxBytes) + " it may hold; not read");
        } else {
            bytes = readAll(fd, static_cast<std::size_t>(info.st_size));
        }
    }
    ::close(fd);
    return bytes;
}

} // namespace

std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& path, std::size_t maxBytes) {
    return readPlainFile(path, maxBytes, O_NOFOLLOW);
}

std::optional<std::vector<std::uint8_t>> readInstalledFile(const std::filesystem::path& path) {
    return readPlainFile(path, std::numeric_limits<std::size_t>::max(), 0);
}

bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
    auto fail = [error](std::string reason) {
        if (error) *error = std::move(reason);
        return false;
    };
    std::error_code ec;
    // The error is not looked at here: if the folder is still missing, making the temporary file
    // fails and reports it.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // Beside the target because rename cannot move a file to another file system. mkostemp makes
    // it readable and writable by its owner only, and the finished file keeps that mode.
    std::string temporary = path.string() + ".XXXXXX";
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return fail("cannot make a temporary file beside " + path.string() + ": " + std::strerror(errno));
    bool written = true;
    for (std::size_t done = 0; written && done < bytes.size();) {
        ssize_t got = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        // A write may take only part of the bytes, and the loop goes on from there. A result of 0
        // counts as failure, so it cannot spin.
        written = got > 0;
        if (written) done += static_cast<std::size_t>(got);
    }
    // close stands first so that it runs after a failed write too; it can itself report a write
    // error that came late.
    written = ::close(fd) == 0 && written;
    if (!written) {
        ::unlink(temporary.c_str());
        return fail("cannot write " + temporary);
    }
    // Until this step the old file at `path` is untouched, so each failure above leaves it as it
    // was.
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        ::unlink(temporary.c_str());
        return fail("cannot rename to " + path.string() + ": " + ec.message());
    }
    return true;
}

} // namespace platform
