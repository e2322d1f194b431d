#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Published.h"
#include "engine/Reflection.h"

// Plays rewarded videos. The outcome goes to callBackObject as a message: "VideoWatches" when
// the video has played to its end (the only thing that rewards), "RewardedVideoFailed" with a
// toast when none can be shown. An app-wide singleton in the kept scene.
class WatchRewardedVideoAd_CB final : public engine::Behaviour<WatchRewardedVideoAd_CB>, public engine::Published<WatchRewardedVideoAd_CB> {
public:
    static constexpr std::string_view kTypeName = "WatchRewardedVideoAd_CB";

    // The reward button that asked last.
    engine::Ref<engine::GameObject> callBackObject;

    void awake() override;

    void CallRewardedAd();

    static engine::HandlerTable handlerTable() {
        return {engine::handler("CallRewardedAd", &WatchRewardedVideoAd_CB::CallRewardedAd)};
    }

private:
    void showVideo(bool staticOnly);
    void fail(const char* toast);
    void tellCallBackObject(std::string_view message);
};
