#pragma once
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Where the player's store, captures and caches live: $XDG_DATA_HOME/fashion-studio, else
// ~/.local/share/fashion-studio, else a folder beside the working directory.
std::filesystem::path defaultDataFolder();
// Where the log goes: $XDG_STATE_HOME/fashion-studio, else ~/.local/state/fashion-studio.
std::filesystem::path defaultStateFolder();
// Where pictures wait to be shared: $XDG_CACHE_HOME/fashion-studio, else ~/.cache/fashion-studio.
std::filesystem::path defaultCacheFolder();
// A new, empty folder of the system's temporary files for one run (the headless demo's
// pictures); empty with a reason when none could be made.
std::filesystem::path makeRunFolder(std::string& error);

// Makes the data folder if it is missing; false with a reason when it is not a usable folder.
bool makeDataFolder(const std::filesystem::path& folder, std::string& error);

// True when `folder` may be emptied for a fresh start: it is missing, empty, or holds only
// plain files the game itself writes there, its store or log among them.
bool holdsOnlyGameFiles(const std::filesystem::path& folder);

// Nothing, or a plain file, is at `path`. A symlink could aim the game's writes anywhere and a
// FIFO would hang its start-up, so the game's own files are never anything else.
bool isPlainFileOrAbsent(const std::filesystem::path& path);
// Opens (creating) one of the game's own files with the given open() flags; -1 with a reason
// when it cannot, or when something other than a plain file is in its place.
int openPlainFile(const std::filesystem::path& path, int flags, std::string& error);

// The whole file, or nothing when it cannot be read. A link or anything but a plain file in its
// place is not followed or waited on; a file larger than `maxBytes` is not read (logged).
std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& path,
                                                  std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
// A file of the game's installation (its art): links are followed, as packagers make them, but
// nothing other than a plain file is read.
std::optional<std::vector<std::uint8_t>> readInstalledFile(const std::filesystem::path& path);
// Writes through a new temporary file beside it (made exclusively, so a link planted there is
// never written through) and a rename, so a crash never leaves half a file.
bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string* error = nullptr);

} // namespace platform
