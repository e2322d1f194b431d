/*
 * Holds every switch as text, whether it came from the file or from set, and converts it only when
 * read. A later value for a key replaces the earlier one.
 */
#include "services/RemoteSwitches.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace services {

void RemoteSwitches::load(const std::optional<std::string>& fileText) {
    ready_ = true;
    if (!fileText) return;
    // Exceptions are turned off here, so malformed text yields a discarded value, which also fails
    // the object test below.
    auto parsed = nlohmann::json::parse(*fileText, nullptr, false);
    if (!parsed.is_object()) {
        engine::log().write("RemoteSwitches: remote.json is not a JSON object, ignored");
        return;
    }
    // Strings keep their text; booleans and numbers read as they are written.
    for (auto& [key, value] : parsed.items()) values_[key] = value.is_string() ? value.get<std::string>() : value.dump();
}

void RemoteSwitches::set(std::string key, std::string value) {
    ready_ = true;
    values_[std::move(key)] = std::move(value);
}

std::string RemoteSwitches::text(std::string_view key, std::string_view fallback) const {
    // The map's transparent comparison finds a string_view without building a string.
    auto it = values_.find(key);
    return it != values_.end() ? it->second : std::string(fallback);
}

} // namespace services
