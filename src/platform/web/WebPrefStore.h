#pragma once
#include "engine/PrefStore.h"

namespace platform {

// The player's preferences in the page's IndexedDB. The page reads the database before the game
// starts (web/store.js); each write leaves at once as its own committed transaction. A second tab
// of the game, a browser without IndexedDB or a failed save plays on in memory, and says so.
class WebPrefStore final : public engine::PrefStore {
public:
    WebPrefStore();

    // False once writes only reach memory.
    bool isPersistent() const;

protected:
    void persist(const std::string& key, const Value& value) override;
};

} // namespace platform
