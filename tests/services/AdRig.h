#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "services/AssignAdIds_CB.h"
#include "services/RewardVideoAdCaller_CB.h"
#include "services/WatchRewardedVideoAd_CB.h"
#include "support/HeadlessRig.h"
#include "support/TestScene.h"

namespace ad_testing {

using services::AdKind;

// The ad services on a headless engine, over a game screen with a reward button and a few plain
// buttons; it counts what the game is told and which buttons were clicked.
//   RewardBtn       a RewardVideoAdCaller_CB whose popup WatchPopup has a Confirm button
//   PlayBtn         under where the toasts show
//   UnderBannerBtn  wholly under the banner strip; AboveBannerBtn just above it
struct AdRig : testing_support::HeadlessRig {
    RewardVideoAdCaller_CB* rewardButton = nullptr;
    int rewards = 0;
    int failures = 0;
    std::map<std::string, int> clicks;

    AdRig() {
        installServices();
        testing_support::openScene(engine, [this](engine::Scene& scene) { build(scene); });
        frames(1);
    }

    AssignAdIds_CB& facade() { return *AssignAdIds_CB::instance; }
    services::LocalAdNetwork& mediated() { return *facade().mediatedNetwork; }
    services::LocalAdNetwork& staticNetwork() { return *facade().staticNetwork; }
    CheckInternetConnectivity_CB& probe() { return *facade().connectivity; }
    engine::Device& device() { return engine.device(); }

    int shownCount(AdKind kind) { return mediated().shownCount(kind) + staticNetwork().shownCount(kind); }

private:
    engine::GameObject& button(engine::GameObject& parent, std::string name, engine::Vec3 at, engine::Vec2 size) {
        auto& object = parent.addChild(name);
        object.localPosition = at;
        object.size = size;
        object.addComponent<engine::Image>();
        object.addComponent<engine::Button>().addListener([this, name] { ++clicks[name]; });
        return object;
    }

    void build(engine::Scene& scene) {
        auto& canvas = scene.createObject("Canvas");
        button(canvas, "PlayBtn", {0, -640, 0}, {400, 150});
        button(canvas, "UnderBannerBtn", {0, -900, 0}, {400, 100});
        button(canvas, "AboveBannerBtn", {0, -760, 0}, {400, 80});

        auto& rewardObject = canvas.addChild("RewardBtn");
        rewardObject.localPosition = {0, 400, 0};
        rewardObject.size = {400, 150};
        rewardObject.addComponent<engine::Image>();
        auto& reward = rewardObject.addComponent<RewardVideoAdCaller_CB>();
        rewardObject.addComponent<engine::Button>().addListener(reward, "CallRewardedVideo");
        reward.OnWatchVideoSuccess.addListener([this] { ++rewards; });
        reward.OnWatchVideoFailed.addListener([this] { ++failures; });
        rewardButton = &reward;

        auto& popup = canvas.addChild("WatchPopup");
        popup.setActive(false);
        auto& confirm = popup.addChild("Confirm");
        confirm.size = {400, 150};
        confirm.addComponent<engine::Image>();
        confirm.addComponent<engine::Button>().addListener(*WatchRewardedVideoAd_CB::instance, "CallRewardedAd");
        reward.confirmationPopup = &popup;
    }
};

// A fixture per behaviour, each on a fresh rig.
struct AdTest : ::testing::Test, AdRig {};

} // namespace ad_testing
