/*
 * Serves reads from values_, and routes both setters through one write that also queues the change
 * in pending_. Outside a batch each write flushes at once; inside one, the flush waits until the
 * depth falls back to zero. A failed save keeps pending_, so the next flush offers those changes
 * again with the newer ones.
 */
#include "engine/PrefStore.h"

#include "engine/Log.h"

namespace engine {

std::int32_t PrefStore::getInt(std::string_view key, std::int32_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // A key that holds a string reads as the fallback, with no conversion: a stored "7" does not
    // read as 7.
    if (auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
    return fallback;
}

std::string PrefStore::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(fallback);
}

bool PrefStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefStore::setInt(std::string_view key, std::int32_t value) { write(key, value); }

void PrefStore::setString(std::string_view key, std::string_view value) { write(key, std::string(value)); }

void PrefStore::batch(const std::function<void()>& writes) {
    Hold together(*this);
    writes();
}

void PrefStore::write(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), std::move(value));
    if (batchDepth_ == 0) flush();
}

void PrefStore::flush() {
    if (pending_.empty()) return;
    std::string problem;
    if (persist(pending_, problem)) {
        if (failing_) log().write("PrefStore: saving works again; " + std::to_string(pending_.size()) + " pending changes saved");
        pending_.clear();
        failing_ = false;
        return;
    }
    if (failing_) return;
    // Set before reporting, so further failures return above in silence until a save succeeds.
    failing_ = true;
    log().write("PrefStore: " + problem + "; progress stays in memory and is saved at the next change that can be");
    if (reportFailure_) reportFailure_();
}

} // namespace engine
