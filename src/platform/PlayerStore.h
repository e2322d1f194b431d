#pragma once
#include <filesystem>
#include <memory>

#include "engine/PrefStore.h"

namespace platform {

// The player's saved progress in this platform's own storage: the SQLite file of the data folder
// on the desktop, IndexedDB in a browser. Never fails; the store says when it plays in memory.
std::unique_ptr<engine::PrefStore> openPlayerStore(const std::filesystem::path& dataDir);

} // namespace platform
