/*
 * Turns a request for an interstitial into a connectivity probe and, once the probe answers, into
 * a call on one of the facade's networks. Requests come in two ways, through the handler, which
 * records its placement first, or by the object being enabled, which uses the placement already
 * set. Both end in checkThenShow, and its answer goes to showInterstitial. AdsType is read when
 * the answer arrives, so a placement set in between decides.
 */
#include "services/AdsCaller_CB.h"

#include "engine/Engine.h"
#include "services/AdFailures.h"
#include "services/AdNetworkChoice.h"
#include "services/AssignAdIds_CB.h"
#include "services/EventReporting.h"
#include "services/FullScreenPacing.h"

using services::AdKind;

void AdsCaller_CB::CallingAdsThroughAssignIds(Adspref adspref, bool) {
    services::guarded([&] {
        AdsType = adspref;
        if (!engine().device().internetReachable()) return;
        checkThenShow();
    });
}

void AdsCaller_CB::onEnable() {
    services::guarded([this] {
        auto* facade = AssignAdIds_CB::instance;
        if (isSplash || !facade || facade->wantToSkipFirstAd || !engine().device().internetReachable()) return;
        checkThenShow();
    });
}

void AdsCaller_CB::checkThenShow() {
    auto* facade = AssignAdIds_CB::instance;
    if (!facade) return;
    // Too soon after the last full-screen ad: dropped, as a request offline is.
    if (auto* pacing = services::FullScreenPacing::instance; pacing && !pacing->interstitialAllowed()) return;
    // The answer can come after this call and its guard have ended, so the callback looks the
    // caller up again through a Ref and has a guard of its own.
    facade->connectivity->CheckInternetConnection([self = engine::Ref<AdsCaller_CB>(this)](bool ok, int ping) {
        if (auto* caller = self.get()) services::guarded([&] { caller->showInterstitial(ok, ping); });
    });
}

void AdsCaller_CB::showInterstitial(bool ok, int ping) {
    auto* facade = AssignAdIds_CB::instance;
    if (!facade) return;
    auto& fallback = facade->staticNetwork;
    // JustStatic keeps to the static network even when the probe finds the connection good.
    if (services::staticNetworkOnly(ok, ping) || AdsType == Adspref::JustStatic) {
        if (fallback) fallback->show(AdKind::Interstitial);
    } else if (auto* network = facade->firstLoaded(AdKind::Interstitial)) {
        network->show(AdKind::Interstitial);
    }
    // Reported whether or not a network had an ad to show.
    EventReporting::ReportAdEvent("Request", "Interstitial", "null", "null");
}

engine::HandlerTable AdsCaller_CB::handlerTable() {
    return {placementHandler("CallingAdsThroughAssignIds", &AdsCaller_CB::CallingAdsThroughAssignIds)};
}

engine::FieldTable AdsCaller_CB::fieldTable() {
    // The placement reads and writes as its number.
    auto get = [](const void* self) { return std::to_string(static_cast<int>(static_cast<const AdsCaller_CB*>(self)->AdsType)); };
    auto set = [](void* self, std::string_view text) {
        int placement;
        if (!engine::FieldCodec<int>::read(text, placement)) return false;
        // Relies on Menu being the lowest value and Ingame the highest: "5" is accepted, "6" and
        // "-1" are refused and leave AdsType as it was.
        if (placement < static_cast<int>(Adspref::Menu) || placement > static_cast<int>(Adspref::Ingame)) return false;
        static_cast<AdsCaller_CB*>(self)->AdsType = static_cast<Adspref>(placement);
        return true;
    };
    return {{"AdsType", get, set}, engine::field("isSplash", &AdsCaller_CB::isSplash)};
}
