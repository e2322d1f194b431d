#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Where the player's store, captures and caches live: $XDG_DATA_HOME/fashion-studio, else
// ~/.local/share/fashion-studio, else a folder beside the working directory.
std::filesystem::path defaultDataFolder();

// The whole file, or nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& path);
// Writes through a temporary file and a rename, so a crash never leaves half a file.
bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string* error = nullptr);

} // namespace platform
