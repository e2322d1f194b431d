#pragma once
#include "engine/PrefStore.h"

namespace platform {

// The player's preferences in the page's IndexedDB. The page reads the database before the game
// starts (web/store.js); each save leaves at once as one committed transaction, so a batch is
// kept whole or not at all. A second tab of the game, a browser without IndexedDB or a failed save
// plays on in memory and says so; its saves then fail, as the desktop's do.
class WebPrefStore final : public engine::PrefStore {
public:
    WebPrefStore();

    // False once writes only reach memory.
    bool isPersistent() const;

protected:
    bool persist(const Entries& changes, std::string& problem) override;
};

} // namespace platform
