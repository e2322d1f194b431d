/*
 * Turns the JSON object into a flat map of texts, which the lookups then read. Values from a file
 * and single switches share that map, and the later one wins for the same key.
 */
#include "services/RemoteSwitches.h"

#include "engine/Log.h"
#include "services/BoundedJson.h"

namespace services {

std::optional<SwitchValues> parseRemoteSwitches(std::string_view text, std::string& problem) {
    auto parsed = parseBoundedJson(text, problem);
    if (parsed && !parsed->is_object()) problem = "not a JSON object";
    if (!parsed || !parsed->is_object()) return std::nullopt;
    SwitchValues values;
    // A JSON true and the string "true" both end up as the text true, which is what flag compares
    // with; a number 3 becomes "3".
    for (auto& [key, value] : parsed->items()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

void RemoteSwitches::load(const std::optional<std::string>& fileText) {
    ready_ = true;
    if (!fileText) return;
    std::string problem;
    auto values = parseRemoteSwitches(*fileText, problem);
    if (!values) {
        engine::log().write("RemoteSwitches: remote.json is " + problem + ", ignored");
        return;
    }
    // Merged key by key: switches received earlier that the file does not name keep their values.
    for (auto& [key, value] : *values) values_[key] = std::move(value);
}

void RemoteSwitches::set(std::string key, std::string value) {
    ready_ = true;
    values_[std::move(key)] = std::move(value);
}

std::string RemoteSwitches::text(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    return it != values_.end() ? it->second : std::string(fallback);
}

} // namespace services
