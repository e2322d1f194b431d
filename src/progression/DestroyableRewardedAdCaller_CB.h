#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Ref.h"

enum class RewardedVideoType { TempUnlock = 0, PremanentUnlock = 1, VideoCountUnlock = 2 };

// A video lock over an item's button: for this visit only, for good after one video, or for good
// after a number of videos counted across visits under the lock's own name.
class DestroyableRewardedAdCaller_CB final : public engine::Behaviour<DestroyableRewardedAdCaller_CB> {
public:
    static constexpr std::string_view kTypeName = "DestroyableRewardedAdCaller_CB";

    RewardedVideoType rewardedVideoType = RewardedVideoType::PremanentUnlock;
    int unLockOnVideoCount = 1;
    engine::Ref<engine::Text> textToShowCount; // watched/needed
    bool showPopup = false;
    engine::Ref<engine::GameObject> confirmationPopup; // its confirm button asks for the video

    void onEnable() override;
    // Videos watched so far for this lock, across visits.
    int watched() const;

    void CallRewardedVideo();
    // The rewarded-video service's messages.
    void VideoWatches();
    void RewardedVideoFailed();

    static engine::HandlerTable handlerTable();

private:
    void showCount(int watched);
    void open();
    void unlock();
};
