#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "photo/GeneralScript.h"
#include "services/AdServices.h"
#include "services/AssignAdIds_CB.h"
#include "services/RewardVideoAdCaller_CB.h"
#include "services/WatchRewardedVideoAd_CB.h"
#include "support/TestScene.h"

namespace ad_testing {

using services::AdKind;

// The ad services on a headless engine, over a game screen with a reward button and a few plain
// buttons; it counts what the game is told and which buttons were clicked.
//   RewardBtn       a RewardVideoAdCaller_CB whose popup WatchPopup has a Confirm button
//   PlayBtn         under where the toasts show
//   UnderBannerBtn  wholly under the banner strip; AboveBannerBtn just above it
struct AdRig {
    engine::Engine engine;
    RewardVideoAdCaller_CB* rewardButton = nullptr;
    int rewards = 0;
    int failures = 0;
    std::map<std::string, int> clicks;

    AdRig() {
        GeneralScript::install(engine);
        services::installAdServices(engine);
        testing_support::openScene(engine, [this](engine::Scene& scene) { build(scene); });
        testing_support::runFrames(engine, 1);
    }

    AssignAdIds_CB& facade() { return *AssignAdIds_CB::instance; }
    services::LocalAdNetwork& mediated() { return *facade().mediatedNetwork; }
    services::LocalAdNetwork& staticNetwork() { return *facade().staticNetwork; }
    CheckInternetConnectivity_CB& probe() { return *facade().connectivity; }
    engine::Device& device() { return engine.device(); }

    void run(double seconds) { testing_support::runSeconds(engine, seconds); }

    // Presses and lifts a finger on the object's centre; the topmost target takes it.
    void tap(std::string_view name) {
        auto* object = engine.find(name);
        ASSERT_TRUE(object) << name;
        auto at = object->position().xy();
        engine.input().pressPointer(at);
        engine.input().releasePointer(at);
        testing_support::runFrames(engine, 2);
    }

    bool shown(std::string_view name) const {
        auto* object = engine.find(name);
        return object && object->activeInHierarchy();
    }

    std::string text(std::string_view name) const {
        auto* object = engine.find(name);
        auto* label = object ? object->getComponentInChildren<engine::Text>(true) : nullptr;
        return label ? label->text : "(no text)";
    }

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
