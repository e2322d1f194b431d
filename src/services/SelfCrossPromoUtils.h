#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/Texture.h"

// The catalogue's cache in the data folder: the last accepted descriptor and one icon per app,
// numbered by the app's place in the catalogue.
namespace services::SelfCrossPromoUtils {

std::filesystem::path GetSettingsFilePath(const std::filesystem::path& folder);
bool ConfigFileExists(const std::filesystem::path& folder);
std::filesystem::path GetImagePath(const std::filesystem::path& folder, int index);

// PNG or JPEG bytes of a cached icon; none when the file is missing or no picture.
std::optional<engine::Texture> LoadPNG(const std::filesystem::path& filePath);
// The icon of that index as a sprite of the whole picture; none when it is missing.
engine::Sprite GetSprite(const std::filesystem::path& folder, int index);

// Writes beside the file, then renames it over: a kill mid-write leaves the old file whole.
bool WriteWhole(const std::filesystem::path& file, std::string_view bytes);
std::optional<std::string> ReadWhole(const std::filesystem::path& file);

} // namespace services::SelfCrossPromoUtils
