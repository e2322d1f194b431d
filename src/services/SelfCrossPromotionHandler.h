#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/GameSession.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Routine.h"
#include "services/CrossPromoDescriptor.h"
#include "services/CrossPromoLink.h"

namespace services {

// The promotion panel: shows one of the developer's other apps, drawn from the cached
// catalogue, and keeps the cache fresh in the background.
class SelfCrossPromotionHandler final : public engine::Behaviour<SelfCrossPromotionHandler> {
public:
    static constexpr std::string_view kTypeName = "SelfCrossPromotionHandler";

    bool SplashLoadCrossPromotion = false; // start-up screens only refresh the cache
    bool logOn = false;
    std::string configFileUrl;             // empty: taken from the app's settings
    engine::GameObject* PromoImage = nullptr;
    engine::Button* PlayBtn = nullptr;
    engine::Button* OkBtn = nullptr;
    engine::GameObject* PromoWindow = nullptr;
    std::optional<CrossPromoDescriptor> _currentDesc;
    int randomNumberofApps = -1;
    std::string id;
    // A download was started in this run (cleared when a run installs the catalogue).
    static bool& _updatesChecked() { return GameSession::current().crossPromotion._updatesChecked; }

    void awake() override;
    void start() override;

    void checkForUpdates();
    void loadConfig();
    std::function<void()> getBtnAction(const std::string& appId);

    static engine::FieldTable fieldTable() {
        using S = SelfCrossPromotionHandler;
        return {engine::field("SplashLoadCrossPromotion", &S::SplashLoadCrossPromotion), engine::field("logOn", &S::logOn),
                engine::field("configFileUrl", &S::configFileUrl), engine::field("randomNumberofApps", &S::randomNumberofApps),
                engine::field("id", &S::id), engine::field("_updatesChecked", &S::_updatesChecked)};
    }
    static engine::HandlerTable handlerTable() {
        return {engine::handler("checkForUpdates", &SelfCrossPromotionHandler::checkForUpdates)};
    }

private:
    engine::Routine downloadDescriptor();
    engine::Routine refresh(std::string text);
    engine::Routine updateUi(bool replace);
    engine::Routine downloadIcon(const AppItem& item, int index, bool& succeeded);
    engine::Routine fetch(const std::string& url, const engine::WebLimits& limits, std::shared_ptr<const engine::WebReply>& reply);
    void showApp(int index);
    void setShown(bool shown);
    void say(std::string line) const;

    CrossPromoSettings settings_;
    engine::WebRequests* web_ = nullptr;
};

} // namespace services
