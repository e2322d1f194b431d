#include "services/WatchRewardedVideoAd_CB.h"

#include "engine/Engine.h"
#include "services/AdFailures.h"
#include "services/AssignAdIds_CB.h"

namespace {

constexpr const char* kNoInternet = "Sorry,No Internet Connection";
constexpr const char* kNoVideo = "Sorry,No Video Available";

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
        // The check's answer will choose between the networks once the placement rules exist;
        // until then the request only waits for it.
        facade->connectivity->CheckInternetConnection([self = engine::Ref<WatchRewardedVideoAd_CB>(this)](bool, int) {
            if (auto* service = self.get()) services::guarded([service] { service->showVideo(); });
        });
    });
}

void WatchRewardedVideoAd_CB::showVideo() {
    // The connection may have gone while the probe was out.
    if (!engine().device().internetReachable()) {
        fail(kNoInternet);
        return;
    }
    auto* facade = AssignAdIds_CB::instance;
    auto* network = facade ? facade->firstLoaded(services::AdKind::Rewarded) : nullptr;
    if (!network) {
        fail(kNoVideo);
        return;
    }
    network->show(services::AdKind::Rewarded, [self = engine::Ref<WatchRewardedVideoAd_CB>(this)] {
        if (auto* service = self.get()) services::guarded([service] { service->tellCallBackObject("VideoWatches"); });
    });
}

void WatchRewardedVideoAd_CB::fail(const char* toast) {
    tellCallBackObject("RewardedVideoFailed");
    engine().device().showToast(toast);
}

void WatchRewardedVideoAd_CB::tellCallBackObject(std::string_view message) {
    if (auto* target = callBackObject.get()) target->sendMessage(message);
}
