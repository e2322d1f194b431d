/*
 * Maps the catalogue's cache to file names and passes reads and writes through the functions the
 * caller supplies. An icon is read under a byte limit, decoded under a picture limit and wrapped
 * as a shared sprite, and a failure at either step comes back as an empty result.
 */
#include "services/SelfCrossPromoUtils.h"

#include <memory>
#include <span>

namespace services::SelfCrossPromoUtils {

namespace {

std::span<const std::uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

std::filesystem::path GetSettingsFilePath(const std::filesystem::path& folder) {
    return folder / "Pexwold_SelfCrossPromo.json";
}

bool ConfigFileExists(const std::filesystem::path& folder) {
    std::error_code error;
    // The status is taken of the entry itself, so a symbolic link does not count as the file even
    // when it points to one. An error also reads as absent instead of throwing.
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(GetSettingsFilePath(folder), error));
}

std::filesystem::path GetImagePath(const std::filesystem::path& folder, int index) {
    return folder / ("SelfCrossPromo_" + std::to_string(index) + ".png");
}

bool IsIcon(std::string_view bytes) {
    // Size is tested first, so oversized bytes are turned down without looking at the picture
    // header; exactly 1,048,576 bytes still pass.
    return bytes.size() <= kIconMaxBytes && engine::Texture::checkedSize(asBytes(bytes), kIconLimit, "a cross-promotion icon");
}

std::optional<engine::Texture> LoadPNG(const CacheFiles& files, const std::filesystem::path& filePath) {
    auto bytes = ReadWhole(files, filePath, kIconMaxBytes);
    if (!bytes) return std::nullopt;
    return engine::Texture::decodePng(asBytes(*bytes), kIconLimit, filePath.string());
}

engine::Sprite GetSprite(const CacheFiles& files, const std::filesystem::path& folder, int index) {
    auto texture = LoadPNG(files, GetImagePath(folder, index));
    if (!texture) return nullptr;
    return std::make_shared<engine::Texture>(std::move(*texture));
}

bool WriteWhole(const CacheFiles& files, const std::filesystem::path& file, std::string_view bytes) {
    // Calling an empty std::function would throw, so a missing writer is reported as a failed
    // write.
    return files.write && files.write(file, bytes);
}

std::optional<std::string> ReadWhole(const CacheFiles& files, const std::filesystem::path& file, std::size_t maxBytes) {
    if (!files.read) return std::nullopt;
    return files.read(file, maxBytes);
}

} // namespace services::SelfCrossPromoUtils
