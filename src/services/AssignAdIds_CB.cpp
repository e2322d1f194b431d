#include "services/AssignAdIds_CB.h"

#include "services/AdFailures.h"

using services::AdKind;

void AssignAdIds_CB::awake() {
    publishIfFirst();
    // A banner asked for before one was loaded shows when it comes in.
    auto bannerArrives = [self = engine::Ref<AssignAdIds_CB>(this)](AdKind kind) {
        if (auto* facade = self.get(); facade && kind == AdKind::Banner && facade->bannerWanted_)
            services::guarded([facade] { facade->showWantedBanner(); });
    };
    for (auto& network : {mediatedNetwork, staticNetwork})
        if (network) network->onLoaded = bannerArrives;
}

void AssignAdIds_CB::ShowBanner() {
    services::guarded([this] {
        bannerWanted_ = true;
        showWantedBanner();
    });
}

void AssignAdIds_CB::HideBanner() {
    services::guarded([this] {
        bannerWanted_ = false;
        for (auto& network : {mediatedNetwork, staticNetwork})
            if (network) network->hideBanner();
    });
}

bool AssignAdIds_CB::IsBannerShown() const {
    for (auto& network : {mediatedNetwork, staticNetwork})
        if (network && network->bannerShown()) return true;
    return false;
}

void AssignAdIds_CB::CallInterstitialAd(Adspref adspref, bool) {
    services::guarded([&] {
        if (adCaller) adCaller->CallingAdsThroughAssignIds(adspref, false);
    });
}

bool AssignAdIds_CB::IsInterstitialReady() const { return firstLoaded(AdKind::Interstitial) != nullptr; }

void AssignAdIds_CB::SendAnalytics(const std::string& eventName, const std::string& callingFrom, const std::string& anyValue) {
    services::guarded([&] {
        if (analytics) analytics->record(eventName + " " + callingFrom + "=" + anyValue);
    });
}

services::LocalAdNetwork* AssignAdIds_CB::firstLoaded(AdKind kind) const {
    for (auto& network : {mediatedNetwork, staticNetwork})
        if (network && network->isLoaded(kind)) return network.get();
    return nullptr;
}

void AssignAdIds_CB::showWantedBanner() {
    if (IsBannerShown()) return;
    if (auto* network = firstLoaded(AdKind::Banner)) network->showBanner();
}

engine::HandlerTable AssignAdIds_CB::handlerTable() {
    using A = AssignAdIds_CB;
    return {engine::handler("ShowBanner", &A::ShowBanner), engine::handler("HideBanner", &A::HideBanner),
            placementHandler("CallInterstitialAd", &A::CallInterstitialAd)};
}

engine::FieldTable AssignAdIds_CB::fieldTable() {
    using A = AssignAdIds_CB;
    return {engine::field("textToShare", &A::textToShare), engine::field("ratesusAndroid", &A::ratesusAndroid),
            engine::field("privacypolicy", &A::privacypolicy), engine::field("moreGames", &A::moreGames)};
}
