/*
 * Reads one optional setting from a JSON file, turning every failure it checks for into an empty
 * string and logging only malformed JSON.
 */
#include "app/CrossPromoSettingsFile.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

std::string readCrossPromoUrl(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / "settings.json");
    if (!in) return {};
    // The false turns off parse exceptions, so bad text comes back as a discarded value.
    auto settings = nlohmann::json::parse(in, nullptr, false);
    if (settings.is_discarded()) {
        engine::log().write("settings.json is not JSON; the cross-promotion stays off");
        return {};
    }
    auto url = settings.is_object() ? settings.find("crossPromoUrl") : settings.end();
    return url != settings.end() && url->is_string() ? url->get<std::string>() : std::string();
}
