#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace services {

// Text from outside the game (a file in the data folder, a download) is parsed within these: a
// few levels of nesting is all the game's files use, and a file nested thousands deep would
// exhaust the stack of whatever walks it.
struct JsonLimits {
    std::size_t maxBytes = 64 * 1024;
    int maxDepth = 16;
};

// The parsed text; none with `problem` set when it is malformed or beyond the limits.
std::optional<nlohmann::json> parseBoundedJson(std::string_view text, std::string& problem, JsonLimits limits = {});

} // namespace services
