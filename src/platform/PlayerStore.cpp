/*
 * Opens the player's store as prefs.db inside the given data folder.
 */
#include "platform/PlayerStore.h"

#include "platform/SqlitePrefStore.h"

namespace platform {

std::unique_ptr<engine::PrefStore> openPlayerStore(const std::filesystem::path& dataDir) {
    return SqlitePrefStore::open(dataDir / "prefs.db");
}

} // namespace platform
