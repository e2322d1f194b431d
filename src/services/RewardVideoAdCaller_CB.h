#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ActionList.h"

// A reward button: asks for a rewarded video, through the confirmation popup when it has one to
// show, and runs the game's reward handlers when the video pays, its failure handlers when no
// video could be shown.
class RewardVideoAdCaller_CB final : public engine::Behaviour<RewardVideoAdCaller_CB> {
public:
    static constexpr std::string_view kTypeName = "RewardVideoAdCaller_CB";

    bool showPopup = false;
    // Its confirm button calls CallRewardedAd of WatchRewardedVideoAd_CB.
    engine::Ref<engine::GameObject> confirmationPopup;
    engine::ActionList OnWatchVideoSuccess;
    engine::ActionList OnWatchVideoFailed;

    void CallRewardedVideo();
    // The rewarded-video service's messages.
    void VideoWatches();
    void RewardedVideoFailed();

    static engine::HandlerTable handlerTable();
    static engine::FieldTable fieldTable() { return {engine::field("showPopup", &RewardVideoAdCaller_CB::showPopup)}; }
};
