#include "services/BoundedJson.h"

namespace services {

std::optional<nlohmann::json> parseBoundedJson(std::string_view text, std::string& problem, JsonLimits limits) {
    if (text.size() > limits.maxBytes) {
        problem = std::to_string(text.size()) + " bytes, more than " + std::to_string(limits.maxBytes);
        return std::nullopt;
    }
    // The parser keeps its own stack on the heap; the callback stops keeping values past the
    // limit, so nothing deeper is ever built.
    bool tooDeep = false;
    auto keepWithinDepth = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        tooDeep = tooDeep || depth > limits.maxDepth;
        return !tooDeep;
    };
    auto parsed = nlohmann::json::parse(text, keepWithinDepth, false);
    if (tooDeep) {
        problem = "nested more than " + std::to_string(limits.maxDepth) + " levels deep";
        return std::nullopt;
    }
    if (parsed.is_discarded()) {
        problem = "not JSON";
        return std::nullopt;
    }
    return parsed;
}

} // namespace services
