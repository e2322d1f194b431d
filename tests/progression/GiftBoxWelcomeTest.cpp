/*
 * Exercises the welcome gift box from opening to leaving, on an engine that runs without a window.
 * The fixture builds a whole scene by hand, wires the box's public fields to the objects it
 * placed, and steps time frame by frame. Tests then compare two figures that move apart for a
 * while: the balance stored in the preferences, which jumps at once, and the number on the coin
 * bar, which climbs towards it. The balance has to be set before the box is opened, since the
 * reward is paid on top of it within the first frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "progression/CoinsGenerator.h"
#include "progression/CoinsManager.h"
#include "progression/GiftBoxScript1Tovel.h"
#include "progression/Player.h"
#include "services/RewardVideoAdCaller_CB.h"
#include "support/HeadlessRig.h"

namespace {

using engine::GameObject;

// Seconds the video test lets pass after the tap before it looks for the second payment.
constexpr double kVideoPays = 0.2 + 5.4;

// A welcome screen as a scene would host the box: the chest, the coin panel and bar, a coin
// burst, the video button and the way on.
class WelcomeBox : public ::testing::Test, public testing_support::HeadlessRig {
protected:
    WelcomeBox() {
        registerGameScenes();
        installServices();
    }

    // The builder sets box while the scene is being made, so box is valid by the time it is
    // returned. Each call opens a new scene and points box at the new component, so the loop over
    // rewards must take its reference again on every pass.
    GiftBoxScript1Tovel& open(int reward) {
        testing_support::openScene(engine, [this, reward](engine::Scene& scene) {
            auto& canvas = scene.createObject("Canvas");
            canvas.size = {1080, 1920};
            auto& gift = canvas.addComponent<GiftBoxScript1Tovel>();
            gift.AddCoinsAsReward = reward;
            gift.WellComeText = &grown(place(canvas, "WellComeText", {0, 700}), 0);
            gift.CloseBox = &hidden(place(canvas, "CloseBox", {0, 100}));
            gift.OpenBox = &hidden(place(canvas, "OpenBox", {0, 100}));
            gift.shine = &hidden(place(canvas, "shine", {0, 100}));
            gift.shine1 = &hidden(place(canvas, "shine1", {0, 100}));
            auto& panel = grown(place(canvas, "CoinsPanle", {0, 0}), 0);
            gift.CoinsPanle = &panel;
            gift.PanleCoinsText = &place(panel, "PanleCoinsText", {0, 0}).addComponent<engine::Text>();
            auto& bar = place(canvas, "CoinBar", {0, 860});
            gift.CoinBarCoinText = &place(bar, "CoinBarCoinText", {0, 0}).addComponent<engine::Text>();
            auto& effect = place(canvas, "CoinsAdEffectParti", {0, 860});
            // With playOnAwake off, the burst stays quiet until something starts it.
            effect.addComponent<engine::ParticleSystem>().playOnAwake = false;
            gift.CoinsAdEffectParti = &effect;
            gift.Cross = &grown(place(canvas, "Cross", {450, 860}), 0);

            auto& coin = place(canvas, "AnimatedCoin", {0, 0});
            auto& coins = canvas.addComponent<CoinsManager>();
            coins.animatedCoin = &coin;
            coins.target = &bar;
            auto& player = place(canvas, "CoinsPlayer", {0, 0}).addComponent<Player>();
            player.coinsManager = &coins;
            gift.CoinsPlayer = &player;

            auto& video = hidden(place(canvas, "DoubleRewardBtn", {0, -400}));
            video.addComponent<engine::Image>();
            place(video, "Label", {0, 0}).addComponent<engine::Text>();
            auto& reward = video.addComponent<RewardVideoAdCaller_CB>();
            // The video pays through a chain of names: a tap runs CallRewardedVideo on the caller,
            // and its success event runs DoubleRewardFun on the box. Break either binding and the
            // tap no longer leads to a second payment.
            reward.OnWatchVideoSuccess.addListener(gift, "DoubleRewardFun");
            video.addComponent<engine::Button>().addListener(reward, "CallRewardedVideo");
            gift.DoubleRewardBtn = &video;
            auto& next = place(canvas, "NothanksBtn", {0, -600});
            next.addComponent<engine::Image>();
            next.addComponent<engine::Button>().addListener(gift, "Continue");
            box = &gift;
        });
        return *box;
    }

    // Positions are relative to the parent, so a child at {0, 0} sits on its parent's own
    // position. Every object gets the same 300 by 120 size, which gives the buttons an area to be
    // tapped.
    GameObject& place(GameObject& parent, std::string name, engine::Vec2 at) {
        auto& object = parent.addChild(std::move(name));
        object.localPosition = {at.x, at.y, 0};
        object.size = {300, 120};
        return object;
    }
    // Returns the object it was given, so that it can wrap a place call in one expression.
    static GameObject& hidden(GameObject& object) {
        object.setActive(false);
        return object;
    }
    // A scale of 0 keeps the object active yet without any extent, unlike hidden, which switches
    // it off. The first test waits for Cross to grow from 0 to 1.
    static GameObject& grown(GameObject& object, float scale) {
        object.localScale = {scale, scale, 1};
        return object;
    }

    int coins() { return engine.prefs().getInt("TotalCoins"); }
    // Throws on an empty text, so the bar must have been written first; counting checks exactly
    // that.
    int barCoins() { return std::stoi(box->CoinBarCoinText->text); }
    bool counting() { return shown("shine1") && !box->CoinBarCoinText->text.empty(); }
    template <class Done>
    void until(Done done, double limit) {
        // Runs at 60 frames to the second, so a limit of 4 allows 240 frames. The condition is
        // tested before each frame, and one that already holds costs no time. A timeout ends only
        // this helper, and the calling test carries on after it.
        for (int i = 0; i < limit * 60 && !done(); ++i) frames(1);
        ASSERT_TRUE(done()) << "not reached in " << limit << " s";
    }

    GiftBoxScript1Tovel* box = nullptr;
};

// The box pays its whole reward as it opens, before it shows anything; the bar then counts two
// coins a frame from the old balance towards the new one, an odd coin left over by the count
// shown at the end.
TEST_F(WelcomeBox, PaysTheRewardWholeAsItOpensThenCountsItOntoTheBar) {
    // One even and one odd reward: at two coins a frame, both 500 and 501 take 250 frames, about
    // 4.2 s, but 501 leaves one coin over that has to appear in the final figure.
    for (int reward : {500, 501}) {
        SCOPED_TRACE(reward);
        engine.prefs().setInt("TotalCoins", 100);
        auto& gift = open(reward);
        frames(1);
        EXPECT_EQ(coins(), 100 + reward) << "paid as it opens";
        until([&] { return shown("CloseBox"); }, 1);
        EXPECT_EQ(gift.PanleCoinsText->text, std::to_string(reward));
        until([&] { return counting(); }, 4);
        int previous = barCoins();
        EXPECT_LT(previous, 100 + reward);
        // Thirty frames move the bar by 60 coins, far less than either reward, so the strict step
        // of 2 is not disturbed by the end of the count.
        for (int frame = 0; frame < 30; ++frame) {
            frames(1);
            ASSERT_EQ(barCoins(), previous + 2);
            previous = barCoins();
        }

        until([&] { return barCoins() == 100 + reward; }, 5);
        EXPECT_EQ(coins(), 100 + reward);
        EXPECT_FALSE(gift.isDoubleReward);
        until([&] { return shown("DoubleRewardBtn"); }, 2);
        advance(0.6);
        EXPECT_FLOAT_EQ(engine.find("Cross")->localScale.x, 1);
    }
}

TEST_F(WelcomeBox, ItsVideoPaysTheRewardOnceMoreAndTheButtonIsSpent) {
    engine.prefs().setInt("TotalCoins", 100);
    auto& gift = open(250);
    until([&] { return shown("DoubleRewardBtn"); }, 10);
    tap("DoubleRewardBtn");
    advance(kVideoPays);
    EXPECT_TRUE(gift.isDoubleReward);
    // 100 at the start, 250 for opening and 250 for the video make 600, and the bar has to show
    // the same sum.
    EXPECT_EQ(coins(), 600);
    EXPECT_EQ(barCoins(), 600);
    EXPECT_FALSE(engine.find("DoubleRewardBtn")->getComponent<engine::Button>()->interactable);
}

TEST_F(WelcomeBox, ContinueLeavesForTheChoiceScreenWithoutCountingEarnings) {
    open(250);
    until([&] { return shown("DoubleRewardBtn"); }, 10);
    tap("NothanksBtn");
    // The destination is only recorded here; the scene that is active straight after the tap is
    // the loading screen in between.
    EXPECT_EQ(GameManager::instance().ScenetoLoad, "EventSelection");
    EXPECT_EQ(engine.activeScene()->name(), "Loading2");
    EXPECT_EQ(engine.prefs().getInt("EarnedCoins"), 0);
    EXPECT_EQ(engine.prefs().getInt("EarnedCoinsMulti"), 0);
}

} // namespace
