#include "services/RemoteSwitches.h"

#include "engine/Log.h"
#include "services/BoundedJson.h"

namespace services {

void RemoteSwitches::load(const std::optional<std::string>& fileText) {
    ready_ = true;
    if (!fileText) return;
    std::string problem;
    auto parsed = parseBoundedJson(*fileText, problem);
    if (parsed && !parsed->is_object()) problem = "not a JSON object";
    if (!parsed || !parsed->is_object()) {
        engine::log().write("RemoteSwitches: remote.json is " + problem + ", ignored");
        return;
    }
    // Strings keep their text; booleans and numbers read as they are written.
    for (auto& [key, value] : parsed->items()) values_[key] = value.is_string() ? value.get<std::string>() : value.dump();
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
