#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The desktop's pictures folder: what `xdg-user-dir PICTURES` says within a moment, else
// ~/Pictures; none when neither is an absolute path.
std::optional<std::filesystem::path> picturesFolder();

// Writes the bytes into album (a folder under the pictures folder) under the file name, with
// "{0}" replaced by the first number from 1 that names no file there yet. Made with O_EXCL, so two
// saves never take the same name. Without a pictures folder nothing is saved (logged).
std::optional<std::filesystem::path> saveToGallery(const std::vector<std::uint8_t>& png, const std::string& album,
                                                   const std::string& fileName);

} // namespace platform
