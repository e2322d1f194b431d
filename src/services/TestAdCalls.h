#pragma once
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Reflection.h"

// The ad test panel: a button for each thing the ad facade does, and the stored test score that
// test videos pay into.
class TestAdCalls final : public engine::Behaviour<TestAdCalls> {
public:
    static constexpr std::string_view kTypeName = "TestAdCalls";

    engine::Ref<engine::Text> RewardedText;

    void start() override { showScore(); }

    void ShowBanner();
    void HideBanner();
    // The mediated network's interstitial, straight away.
    void ShowInterstitial();
    // An ordinary request for the placement, by its number.
    void RequestInterstitial(int placement);
    // A test video's reward.
    void AddScore();

    static engine::HandlerTable handlerTable();

private:
    void showScore();
};
