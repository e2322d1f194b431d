#include "engine/PrefStore.h"

namespace engine {

std::int32_t PrefStore::getInt(std::string_view key, std::int32_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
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

void PrefStore::write(std::string_view key, Value value) {
    auto [it, inserted] = values_.insert_or_assign(std::string(key), std::move(value));
    (void)inserted;
    persist(it->first, it->second);
}

} // namespace engine
