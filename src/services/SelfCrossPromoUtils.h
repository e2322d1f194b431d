#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Texture.h"

// The catalogue's cache in the data folder: the last accepted descriptor and one icon per app,
// numbered by the app's place in the catalogue.
namespace services::SelfCrossPromoUtils {

// How the cache reaches its files. The app gives the data folder's own reads and writes, which
// follow no link and wait on no FIFO; without them nothing is read or kept.
struct CacheFiles {
    // The whole file; none when it is missing, no plain file or larger than the bytes given.
    std::function<std::optional<std::string>(const std::filesystem::path& file, std::size_t maxBytes)> read;
    // Writes beside the file, then renames it over: a kill mid-write leaves the old file whole.
    std::function<bool(const std::filesystem::path& file, std::string_view bytes)> write;
};

// What an icon may be: a PNG no larger than this, checked from its header before it is kept or
// decoded, so a small file claiming a huge picture never takes the memory it claims.
inline constexpr engine::PictureLimit kIconLimit{.width = 1024, .height = 1024, .pngOnly = true};
inline constexpr std::size_t kIconMaxBytes = 1024 * 1024;
inline constexpr std::size_t kDescriptorMaxBytes = 64 * 1024;

std::filesystem::path GetSettingsFilePath(const std::filesystem::path& folder);
bool ConfigFileExists(const std::filesystem::path& folder);
std::filesystem::path GetImagePath(const std::filesystem::path& folder, int index);

// True when the bytes are an icon the cache may keep (logged when not).
bool IsIcon(std::string_view bytes);
// A cached icon; none when the file is missing or no icon.
std::optional<engine::Texture> LoadPNG(const CacheFiles& files, const std::filesystem::path& filePath);
// The icon of that index as a sprite of the whole picture; none when it is missing.
engine::Sprite GetSprite(const CacheFiles& files, const std::filesystem::path& folder, int index);

bool WriteWhole(const CacheFiles& files, const std::filesystem::path& file, std::string_view bytes);
std::optional<std::string> ReadWhole(const CacheFiles& files, const std::filesystem::path& file, std::size_t maxBytes);

} // namespace services::SelfCrossPromoUtils
