/*
 * Maps the cache folder to file names and moves whole files in and out of it. Icons go through
 * ReadWhole and the PNG decoder to become a sprite, and failures come back as empty results or
 * false for the caller to handle.
 */
#include "services/SelfCrossPromoUtils.h"

#include <fstream>
#include <iterator>
#include <memory>

namespace services::SelfCrossPromoUtils {

std::filesystem::path GetSettingsFilePath(const std::filesystem::path& folder) {
    return folder / "Pexwold_SelfCrossPromo.json";
}

bool ConfigFileExists(const std::filesystem::path& folder) {
    // With an error_code, a folder that cannot be examined counts as having no file and throws
    // nothing.
    std::error_code error;
    return std::filesystem::is_regular_file(GetSettingsFilePath(folder), error);
}

std::filesystem::path GetImagePath(const std::filesystem::path& folder, int index) {
    return folder / ("SelfCrossPromo_" + std::to_string(index) + ".png");
}

std::optional<engine::Texture> LoadPNG(const std::filesystem::path& filePath) {
    auto bytes = ReadWhole(filePath);
    if (!bytes) return std::nullopt;
    return engine::Texture::decodePng(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
}

engine::Sprite GetSprite(const std::filesystem::path& folder, int index) {
    auto texture = LoadPNG(GetImagePath(folder, index));
    if (!texture) return nullptr;
    return std::make_shared<engine::Texture>(std::move(*texture));
}

bool WriteWhole(const std::filesystem::path& file, std::string_view bytes) {
    auto aside = file;
    // The temporary file sits in the same folder, so the rename stays within one file system.
    aside += ".part";
    {
        // The inner scope closes the stream before the file is renamed.
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        // A failed write returns before the rename, leaving the old file as it was.
        if (!out) return false;
    }
    std::error_code error;
    std::filesystem::rename(aside, file, error);
    return !error;
}

std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // An empty file gives an empty string, which is distinct from nullopt.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace services::SelfCrossPromoUtils
