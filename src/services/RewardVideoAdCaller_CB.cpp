/*
 * Connects a reward button to the rewarded-video service. A request names this object as the one
 * to call back, then starts the ad or opens the popup; VideoWatches and RewardedVideoFailed take
 * the outcome and run the matching action list.
 */
#include "services/RewardVideoAdCaller_CB.h"

#include "engine/Engine.h"
#include "services/AdFailures.h"
#include "services/WatchRewardedVideoAd_CB.h"

void RewardVideoAdCaller_CB::CallRewardedVideo() {
    services::guarded([this] {
        if (!engine().device().internetReachable()) {
            engine().device().showToast("No, Network Available");
            OnWatchVideoFailed.invoke();
            return;
        }
        auto* service = WatchRewardedVideoAd_CB::instance;
        if (!service) return;
        // This is set before the popup opens because the confirm button calls the service directly
        // and does not pass through here again.
        service->callBackObject = &gameObject();
        if (!showPopup) service->CallRewardedAd();
        else if (auto* popup = confirmationPopup.get()) popup->setActive(true);
    });
}

void RewardVideoAdCaller_CB::VideoWatches() {
    services::guarded([this] {
        // The reward is given first, and then the popup closes.
        OnWatchVideoSuccess.invoke();
        if (auto* popup = confirmationPopup.get()) popup->setActive(false);
    });
}

void RewardVideoAdCaller_CB::RewardedVideoFailed() {
    services::guarded([this] { OnWatchVideoFailed.invoke(); });
}

engine::HandlerTable RewardVideoAdCaller_CB::handlerTable() {
    using R = RewardVideoAdCaller_CB;
    return {engine::handler("CallRewardedVideo", &R::CallRewardedVideo), engine::handler("VideoWatches", &R::VideoWatches),
            engine::handler("RewardedVideoFailed", &R::RewardedVideoFailed)};
}
