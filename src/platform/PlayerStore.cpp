#include "platform/PlayerStore.h"

#include "platform/SqlitePrefStore.h"

#include <csignal>

namespace platform {

std::unique_ptr<engine::PrefStore> openPlayerStore(const std::filesystem::path& dataDir) {
    // Past a file size limit the kernel would kill the game in the middle of a write; ignored, the
    // write fails and the store keeps the change for the next save, as on a full disk.
    ::signal(SIGXFSZ, SIG_IGN);
    return SqlitePrefStore::open(dataDir / "prefs.db");
}

} // namespace platform
