/*
 * Finds the cross-promotion address in the settings text and backs the catalogue cache with the
 * data folder's file functions. A missing file, bad JSON, a missing key and a value of another
 * type all end in an empty string, so callers have one case to handle.
 */
#include "app/CrossPromoSettingsFile.h"

#include "engine/Log.h"
#include "platform/DataFolder.h"
#include "services/BoundedJson.h"

std::string readCrossPromoUrl(const std::filesystem::path& dataDir) {
    // The read gets the default byte limit from the JSON limits.
    auto bytes = platform::readFile(dataDir / "settings.json", services::JsonLimits{}.maxBytes);
    if (!bytes) return {};
    return crossPromoUrlIn(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

std::string crossPromoUrlIn(std::string_view settingsText) {
    std::string problem;
    auto settings = services::parseBoundedJson(settingsText, problem);
    if (!settings) {
        engine::log().write("settings.json is " + problem + "; the cross-promotion stays off");
        return {};
    }
    // The end iterator stands for both "not an object" and "no such key", so [1] and {} alike give
    // an empty address.
    auto url = settings->is_object() ? settings->find("crossPromoUrl") : settings->end();
    return url != settings->end() && url->is_string() ? url->get<std::string>() : std::string();
}

services::SelfCrossPromoUtils::CacheFiles dataFolderCacheFiles() {
    return {.read = [](const std::filesystem::path& file, std::size_t maxBytes) -> std::optional<std::string> {
                auto bytes = platform::readFile(file, maxBytes);
                if (!bytes) return std::nullopt;
                return std::string(bytes->begin(), bytes->end());
            },
            .write = [](const std::filesystem::path& file, std::string_view bytes) {
                return platform::writeFile(file, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
            }};
}
