/*
 * Routes the game's ad and analytics calls to the networks, the interstitial dispatcher and the
 * analytics log. Banners work through a remembered wish: ShowBanner sets bannerWanted_, and either
 * that call or a network's later onLoaded brings the banner up. Wherever a loaded ad is picked,
 * the mediated network is tried before the static one. The networks must be wired before awake,
 * which hooks their onLoaded.
 */
#include "services/AssignAdIds_CB.h"

#include "engine/Engine.h"
#include "services/AdFailures.h"
#include "services/DeviceProfile.h"
#include "services/RetentionReport.h"

using services::AdKind;

namespace {

constexpr int kPlentyOfMemoryMB = 2101;

} // namespace

void AssignAdIds_CB::awake() {
    publishIfFirst();
    // Without a device profile, SetLowEndDevices keeps the value from the settings.
    if (auto* device = services::DeviceProfile::instance) fitToMemory(device->systemMemoryMB);
    services::guarded([this] {
        SendAnalytics("Self Retention", "AssignAdIds", services::daysSinceFirstLaunch(engine().prefs(), engine().clock().localTicks()));
    });
    // A banner asked for before one was loaded shows when it comes in.
    auto bannerArrives = [self = engine::Ref<AssignAdIds_CB>(this)](AdKind kind) {
        // The wish is read when the ad comes in, so a HideBanner made in the meantime keeps the
        // banner down.
        if (auto* facade = self.get(); facade && kind == AdKind::Banner && facade->bannerWanted_)
            services::guarded([facade] { facade->showWantedBanner(); });
    };
    for (auto& network : {mediatedNetwork, staticNetwork})
        if (network) network->onLoaded = bannerArrives;
}

void AssignAdIds_CB::ShowBanner() {
    services::guarded([this] {
        // Set before trying to show, so that when nothing is loaded yet the wish is there for
        // onLoaded to find.
        bannerWanted_ = true;
        showWantedBanner();
    });
}

void AssignAdIds_CB::HideBanner() {
    services::guarded([this] {
        // Dropping the wish comes with hiding on both networks; otherwise the next banner to load
        // would appear again.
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
        if (analytics) analytics->custom(eventName, callingFrom, anyValue);
    });
}

void AssignAdIds_CB::fitToMemory(int systemMemoryMB) {
    // 2101 gives false, while 2100 gives the configured value. That value is kept apart from the
    // public flag, so a later call with less memory can restore it.
    SetLowEndDevices = systemMemoryMB >= kPlentyOfMemoryMB ? false : configuredLowEnd_;
}

services::LocalAdNetwork* AssignAdIds_CB::firstLoaded(AdKind kind) const {
    // The order of this list is the priority: the static network is reached only when the mediated
    // one is absent or has nothing loaded.
    for (auto& network : {mediatedNetwork, staticNetwork})
        if (network && network->isLoaded(kind)) return network.get();
    return nullptr;
}

void AssignAdIds_CB::showWantedBanner() {
    // Keeps a second banner from joining the first: with the static one up, a mediated banner that
    // loads later is not shown.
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
    // Writing SetLowEndDevices here changes only the public flag, so the next fitToMemory
    // overwrites it.
    return {engine::field("textToShare", &A::textToShare), engine::field("ratesusAndroid", &A::ratesusAndroid),
            engine::field("privacypolicy", &A::privacypolicy), engine::field("moreGames", &A::moreGames),
            engine::field("IsForFamily", &A::IsForFamily), engine::field("SetLowEndDevices", &A::SetLowEndDevices),
            engine::field("wantToSkipFirstAd", &A::wantToSkipFirstAd)};
}
