/*
 * Takes a reward request from the button to a network's video and reports the outcome.
 * CallRewardedAd checks the connection and has the facade probe it, and the probe's answer decides
 * in showVideo which networks may serve. callBackObject has to be set before the call, as the
 * messages go there. The callbacks hold a Ref and test it, since the component may be gone by the
 * time they run.
 */
#include "services/WatchRewardedVideoAd_CB.h"

#include <memory>

#include "engine/Engine.h"
#include "services/AdFailures.h"
#include "services/AdNetworkChoice.h"
#include "services/AssignAdIds_CB.h"
#include "services/EventReporting.h"

namespace {

constexpr const char* kNoInternet = "Sorry,No Internet Connection";
constexpr const char* kNoVideo = "Sorry,No Video Available";
constexpr const char* kUnfinished = "Only a finished video pays: watch it to the end for your reward.";

} // namespace

void WatchRewardedVideoAd_CB::awake() {
    publishIfFirst();
}

void WatchRewardedVideoAd_CB::CallRewardedAd() {
    services::guarded([this] {
        if (!engine().device().internetReachable()) {
            fail(kNoInternet);
            return;
        }
        auto* facade = AssignAdIds_CB::instance;
        if (!facade) return;
        facade->connectivity->CheckInternetConnection([self = engine::Ref<WatchRewardedVideoAd_CB>(this)](bool ok, int ping) {
            if (auto* service = self.get())
                services::guarded([&] { service->showVideo(services::staticNetworkOnly(ok, ping)); });
        });
    });
}

void WatchRewardedVideoAd_CB::showVideo(bool staticOnly) {
    EventReporting::ReportAdEvent("Request", "RewardedVideo", "null", "null");
    // On the mediated path the connection may have gone while the probe was out.
    if (!staticOnly && !engine().device().internetReachable()) {
        fail(kNoInternet);
        return;
    }
    auto* facade = AssignAdIds_CB::instance;
    if (!facade) return;
    // Stays null unless a loaded video is found; with staticOnly, just the facade's static network
    // is considered.
    services::LocalAdNetwork* network = nullptr;
    if (!staticOnly) network = facade->firstLoaded(services::AdKind::Rewarded);
    else if (facade->staticNetwork && facade->staticNetwork->isLoaded(services::AdKind::Rewarded)) network = facade->staticNetwork.get();
    if (!network) {
        fail(kNoVideo);
        return;
    }
    // Shared by both callbacks, which run after this method has returned. The reward sets it, so a
    // later close stays silent; a close without it shows the toast but sends no failure message.
    auto paid = std::make_shared<bool>(false);
    network->show(
        services::AdKind::Rewarded,
        [self = engine::Ref<WatchRewardedVideoAd_CB>(this), paid] {
            *paid = true;
            if (auto* service = self.get()) services::guarded([service] { service->tellCallBackObject("VideoWatches"); });
        },
        // Closed before its end, a video pays nothing: the player is told why.
        [self = engine::Ref<WatchRewardedVideoAd_CB>(this), paid] {
            if (auto* service = self.get(); service && !*paid) service->engine().device().showToast(kUnfinished);
        });
}

// For requests that never got a video on screen; one closed early does not come through here.
void WatchRewardedVideoAd_CB::fail(const char* toast) {
    tellCallBackObject("RewardedVideoFailed");
    engine().device().showToast(toast);
}

void WatchRewardedVideoAd_CB::tellCallBackObject(std::string_view message) {
    // If the asking object is gone, the message is dropped.
    if (auto* target = callBackObject.get()) target->sendMessage(message);
}
