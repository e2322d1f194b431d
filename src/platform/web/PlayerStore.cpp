#include "platform/PlayerStore.h"

#include "platform/web/WebPrefStore.h"

namespace platform {

// A browser keeps one store per site; the data folder holds only the log and captures here.
std::unique_ptr<engine::PrefStore> openPlayerStore(const std::filesystem::path&) {
    return std::make_unique<WebPrefStore>();
}

} // namespace platform
