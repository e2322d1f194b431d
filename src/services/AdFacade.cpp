/*
 * Forwards menu requests to the current AssignAdIds_CB instance, looked up afresh on each call so
 * that no pointer outlives it. Page addresses come from the facade's own fields, while the
 * engine's device opens them.
 */
#include "services/AdFacade.h"

#include "engine/Engine.h"
#include "services/AssignAdIds_CB.h"

namespace ad_facade {

void showBanner() {
    if (auto* ads = AssignAdIds_CB::instance) ads->ShowBanner();
}

void showBannerIfSet() {
    if (auto* ads = AssignAdIds_CB::instance; ads && ads->showBanner == ShowBannerEnum::showBanner) ads->ShowBanner();
}

void openStorePage(engine::Engine& engine) {
    if (auto* ads = AssignAdIds_CB::instance) engine.device().openUrl(ads->ratesusAndroid);
}

void openMoreGames(engine::Engine& engine) {
    if (auto* ads = AssignAdIds_CB::instance) engine.device().openUrl(ads->moreGames);
}

void openPrivacyPolicy(engine::Engine& engine) {
    if (auto* ads = AssignAdIds_CB::instance) engine.device().openUrl(ads->privacypolicy);
}

} // namespace ad_facade
