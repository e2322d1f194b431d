/*
 * Reads a downloaded app catalogue into a descriptor, with the size and nesting limits applied
 * before any field is looked at. Problems with the document as a whole are thrown as exceptions
 * inside parseResponse, which logs them and returns nothing. An entry that is no object rejects
 * the whole catalogue, whereas one with an unusable id is only left out.
 */
#include "services/CrossPromoDescriptor.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "services/BoundedJson.h"

namespace services {

namespace {

constexpr std::string_view kAppsKey = "AppsList-Android";

bool isSegmentChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// A missing or non-string field reads as empty. An entry can do without a title or icon, but an
// empty Id fails isPackageName.
std::string stringAt(const nlohmann::json& node, const char* key) {
    auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only a whole number that fits is a version; anything else is no descriptor.
int readVersion(const nlohmann::json& root) {
    auto it = root.find("Version");
    if (it == root.end()) return 0;
    if (!it->is_number_integer()) throw std::runtime_error("Version is not a whole number");
    // The parser stores non-negative whole numbers as unsigned, so that branch checks only the
    // upper bound: 2147483647 fits, 2147483648 does not. A negative number such as -1 takes the
    // signed branch and fails there.
    bool fits = it->is_number_unsigned() ? it->get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                         : it->get<std::int64_t>() >= 0;
    if (!fits) throw std::runtime_error("Version is out of range");
    return static_cast<int>(it->get<std::int64_t>());
}

AppItem parseItem(const nlohmann::json& node) {
    return {stringAt(node, "AppTitle"), stringAt(node, "IconUrl"), stringAt(node, "Id")};
}

} // namespace

bool isPackageName(std::string_view id) {
    // True while the current segment has no character yet. It starts true so that "" and ".a"
    // fail; "a..b" fails at the second dot and "a." at the final return. A single segment without
    // dots passes.
    bool segmentEmpty = true;
    for (char c : id) {
        if (c == '.') {
            if (segmentEmpty) return false;
            segmentEmpty = true;
        } else if (isSegmentChar(c)) {
            segmentEmpty = false;
        } else {
            return false;
        }
    }
    return !segmentEmpty;
}

std::optional<CrossPromoDescriptor> parseResponse(std::string_view json, std::string_view ownAppId) {
    try {
        std::string problem;
        auto parsed = parseBoundedJson(json, problem);
        if (!parsed) throw std::runtime_error("the descriptor is " + problem);
        const auto& root = *parsed;
        CrossPromoDescriptor descriptor;
        if (!root.is_object()) throw std::runtime_error("the descriptor is not an object");
        descriptor.Version = readVersion(root);
        auto apps = root.value(kAppsKey, nlohmann::json::array());
        if (!apps.is_array()) throw std::runtime_error(std::string(kAppsKey) + " is not a list");
        // Counted before filtering: three entries, one the running app and one with a bad id, give
        // AppsCount 3 and one item.
        descriptor.AppsCount = static_cast<int>(apps.size());
        for (const auto& node : apps) {
            if (!node.is_object()) throw std::runtime_error("an app entry is not an object");
            AppItem item = parseItem(node);
            // Comes before the id check, so the running app is skipped without a log line.
            if (item.Id == ownAppId) continue;
            if (!isPackageName(item.Id)) {
                engine::log().write("SelfCrossPromo: left out an app with the store id \"" + item.Id + "\"");
                continue;
            }
            descriptor.Items.push_back(std::move(item));
        }
        return descriptor;
    } catch (const std::exception& e) {
        engine::log().write(std::string("SelfCrossPromo: Json parse error") + e.what());
        return std::nullopt;
    }
}

} // namespace services
