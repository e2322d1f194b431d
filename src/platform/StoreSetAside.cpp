#include "platform/StoreSetAside.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace platform::store_file {

namespace {

// Built in full under one name, then renamed: a complete replacement exists only under this one.
std::filesystem::path salvaged(const std::filesystem::path& path) { return withSuffix(path, ".salvaged"); }
std::filesystem::path building(const std::filesystem::path& path) { return withSuffix(path, ".salvaging"); }

// A rename is only on disk once its folder is.
void syncFolder(const std::filesystem::path& file) {
    int fd = ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void removeWithCompanions(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    for (const char* companion : kCompanions) std::filesystem::remove(withSuffix(path, companion), ec);
}

void step(const std::function<void()>& afterStep) {
    if (afterStep) afterStep();
}

} // namespace

Outcome setAside(const std::filesystem::path& path, const std::filesystem::path& aside, const Rows& rows,
                 const std::function<void()>& afterStep) {
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> set{{path, aside}};
    for (const char* companion : kCompanions) set.emplace_back(withSuffix(path, companion), withSuffix(aside, companion));
    std::vector<std::filesystem::path> linked;
    for (const auto& [from, to] : set) {
        if (::link(from.c_str(), to.c_str()) == 0) {
            linked.push_back(to);
        } else if (errno != ENOENT) {
            const std::string reason = std::strerror(errno);
            std::error_code ec;
            for (const auto& link : linked) std::filesystem::remove(link, ec);
            return Problem{false, "cannot set it aside as " + aside.string() + ": " + reason};
        }
        step(afterStep);
    }
    syncFolder(path);

    removeWithCompanions(building(path));
    if (auto problem = writeStore(building(path), rows)) {
        removeWithCompanions(building(path));
        return problem;
    }
    std::error_code ec;
    std::filesystem::rename(building(path), salvaged(path), ec);
    if (ec) return Problem{false, "cannot rename the salvaged store: " + ec.message()};
    syncFolder(path);
    step(afterStep);
    finishSettingAside(path, afterStep);
    return std::nullopt;
}

void finishSettingAside(const std::filesystem::path& path, const std::function<void()>& afterStep) {
    std::error_code ec;
    if (!std::filesystem::exists(salvaged(path), ec)) {
        removeWithCompanions(building(path));  // half built: the damaged set is still in place
        return;
    }
    // The damaged set is already safe under its new name; its companions must not be replayed
    // into the new store.
    for (const char* companion : kCompanions) {
        std::filesystem::remove(withSuffix(path, companion), ec);
        step(afterStep);
    }
    std::filesystem::rename(salvaged(path), path, ec);
    syncFolder(path);
    step(afterStep);
}

} // namespace platform::store_file
