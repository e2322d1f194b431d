/*
 * Finds the asset folder once and remembers it for the rest of the run. assetFolder tries the
 * candidates in order and takes the first that holds the marker font, unless useAssetFolder has
 * already set one. Both work on the single value kept in chosen.
 */
#include "platform/AssetFolder.h"

#include <optional>
#include <system_error>

namespace platform {

namespace {

// Every build of the assets has its fonts; a folder without them is not one.
constexpr const char* kMarker = "fonts/Quicksand-Bold.ttf";

std::optional<std::filesystem::path>& chosen() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

#ifndef __EMSCRIPTEN__
std::filesystem::path programFolder() {
    std::error_code ec;
    auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : program.parent_path();
}
#endif

} // namespace

std::vector<std::filesystem::path> assetFolderCandidates() {
#ifdef __EMSCRIPTEN__
    return {"/assets"}; // where the page's packed download unpacks
#else
    const auto beside = programFolder();
    if (beside.empty()) return {};
    // Folds the ".." away by text alone: /usr/bin with ../share/fashion-studio gives
    // /usr/share/fashion-studio.
    return {beside / "assets", (beside / FS_INSTALLED_ASSETS).lexically_normal()};
#endif
}

const std::filesystem::path& assetFolder() {
    auto& folder = chosen();
    if (!folder) {
        // Filled before the search, so a search that finds nothing is remembered as an empty path
        // and not repeated.
        folder.emplace();
        for (auto& candidate : assetFolderCandidates()) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate / kMarker, ec)) {
                *folder = candidate;
                break;
            }
        }
    }
    return *folder;
}

void useAssetFolder(std::filesystem::path folder) { chosen() = std::move(folder); }

} // namespace platform
