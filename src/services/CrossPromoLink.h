#pragma once
#include <filesystem>
#include <string>

#include "engine/Component.h"
#include "engine/Reflection.h"
#include "engine/WebRequests.h"
#include "services/AppIdentity.h"
#include "services/SelfCrossPromoUtils.h"

namespace engine {
class Engine;
}

namespace services {

// What the catalogue needs of the app around it: the network, the folder its cache lives in,
// the descriptor's address from the settings file and who the running app is.
struct CrossPromoSettings {
    engine::WebRequests* web = nullptr;
    std::filesystem::path dataFolder;
    std::string configFileUrl; // empty: the catalogue is never downloaded
    std::string ownAppId{app_identity::kAppId};
    std::string storePagePrefix{app_identity::kStorePagePrefix};
    engine::WebLimits descriptorLimits{.connectTimeoutMs = 5'000, .totalTimeoutMs = 10'000, .maxBytes = 64 * 1024};
    engine::WebLimits iconLimits{.connectTimeoutMs = 5'000, .totalTimeoutMs = 15'000, .maxBytes = 1024 * 1024};
    SelfCrossPromoUtils::CacheFiles files;
};

// The catalogue's app-wide link, kept across scenes; every promotion panel reads it.
class CrossPromoLink final : public engine::Behaviour<CrossPromoLink> {
public:
    static constexpr std::string_view kTypeName = "CrossPromoLink";

    explicit CrossPromoLink(CrossPromoSettings settings) : settings(std::move(settings)) {}

    CrossPromoSettings settings;
};

// Puts the link in the kept scene and starts a new run: no download started, no picture shown.
void installCrossPromotion(engine::Engine& engine, CrossPromoSettings settings);

} // namespace services
