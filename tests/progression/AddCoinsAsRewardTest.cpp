#include "progression/AddCoinsAsReward.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "platform/headless/HeadlessAudio.h"
#include "photo/GeneralScript.h"
#include "services/AdServices.h"
#include "services/AnalyticsLog.h"
#include "services/AssignAdIds_CB.h"
#include "services/RewardVideoAdCaller_CB.h"
#include "support/TestScene.h"

namespace {

using services::AdKind;

constexpr double kVideoPays = 0.2 + 5.2; // the connectivity check, then the whole video
constexpr const char* kCoinSound = "sounds/coins";

// A screen with the ad services, a coin label and a "free coins" button: a rewarded-video button
// whose success list pays the coins, as the scenes wire it. The cross-scene record is put back
// afterwards. One rig at a time: the ad services are app-wide.
struct CoinVideoRig {
    CoinVideoRig() {
        engine.random().seed(1);
        GeneralScript::install(engine);
        services::installAdServices(engine);
        testing_support::openScene(engine, [this](engine::Scene& scene) {
            auto& canvas = scene.createObject("Canvas");
            canvas.size = {1080, 1920};
            auto& label = canvas.addChild("CoinsText");
            label.size = {300, 80};

            auto& button = canvas.addChild("FreeCoinsBtn");
            button.localPosition = {0, 400, 0};
            button.size = {400, 150};
            button.addComponent<engine::Image>();
            auto& video = button.addComponent<RewardVideoAdCaller_CB>();
            button.addComponent<engine::Button>().addListener(video, "CallRewardedVideo");

            auto& sound = canvas.addChild("CoinSound").addComponent<engine::AudioSource>();
            sound.clip = kCoinSound;
            sound.playOnAwake = false;
            auto& sparkle = canvas.addChild("CoinsParticle").addComponent<engine::ParticleSystem>();
            sparkle.playOnAwake = false;
            particle = &sparkle;

            reward = &canvas.addChild("Reward").addComponent<AddCoinsAsReward>();
            reward->txt = &label.addComponent<engine::Text>();
            reward->CoinSound = &sound;
            reward->restartAdWaits.addListener([this] { ++waitRestarts; });
            video.OnWatchVideoSuccess.addListener(*reward, "AddCoinsReward");
        });
        testing_support::runFrames(engine, 1);
    }
    ~CoinVideoRig() { GameManager::instance() = launchRecord; }

    void tap(std::string_view name) {
        auto at = engine.find(name)->position().xy();
        engine.input().pressPointer(at);
        engine.input().releasePointer(at);
        testing_support::runFrames(engine, 2);
    }
    void run(double seconds) { testing_support::runSeconds(engine, seconds); }
    int coins() { return engine.prefs().getInt("TotalCoins", -1); }
    std::string shownText() { return reward->txt->text; }
    const std::vector<std::string>& events() { return AssignAdIds_CB::instance->analytics->events(); }
    services::LocalAdNetwork& network(bool mediated) {
        return mediated ? *AssignAdIds_CB::instance->mediatedNetwork : *AssignAdIds_CB::instance->staticNetwork;
    }

    GameManager launchRecord = GameManager::instance();
    platform::HeadlessAudio audio{[this] { return engine.time().unscaledTime; }};
    engine::Engine engine{engine::Services{.audio = &audio}};
    AddCoinsAsReward* reward = nullptr;
    engine::ParticleSystem* particle = nullptr;
    int waitRestarts = 0;
};

struct CoinVideo : ::testing::Test, CoinVideoRig {};

// Nothing is paid, shown, sounded or reported until a network says the video was watched.
TEST(CoinVideoOutcome, PaysOnlyWhenTheVideoReportsItWasWatched) {
    struct Case {
        const char* name;
        std::function<void(CoinVideoRig&)> watch;
        bool paid;
    } cases[] = {
        {"closed before its end",
         [](CoinVideoRig& t) {
             t.tap("FreeCoinsBtn");
             t.run(2.5);
             t.tap("MediatedRewarded/AdClose");
             t.run(4);
         },
         false},
        {"no video to show",
         [](CoinVideoRig& t) {
             t.network(true).setFill(AdKind::Rewarded, false);
             t.network(false).setFill(AdKind::Rewarded, false);
             t.tap("FreeCoinsBtn");
             t.run(kVideoPays);
         },
         false},
        {"offline",
         [](CoinVideoRig& t) {
             t.engine.device().reachable = false;
             t.tap("FreeCoinsBtn");
             t.run(kVideoPays);
         },
         false},
        {"watched to its end",
         [](CoinVideoRig& t) {
             t.tap("FreeCoinsBtn");
             t.run(kVideoPays);
         },
         true},
    };
    for (auto& c : cases) {
        CoinVideoRig t;
        t.engine.prefs().setInt("TotalCoins", 30);
        c.watch(t);
        EXPECT_EQ(t.coins(), c.paid ? 130 : 30) << c.name;
        EXPECT_EQ(t.shownText(), c.paid ? "130" : "") << c.name;
        EXPECT_EQ(t.particle->isPlaying(), c.paid) << c.name;
        EXPECT_EQ(t.audio.played(), c.paid ? std::vector<std::string>{kCoinSound} : std::vector<std::string>{})
            << c.name;
        EXPECT_EQ(t.events(), c.paid ? std::vector<std::string>{"Rewarded Video Coins=DressUpTovel"}
                                     : std::vector<std::string>{})
            << c.name;
    }
}

TEST_F(CoinVideo, EveryWatchedVideoPaysAgain) {
    tap("FreeCoinsBtn");
    run(kVideoPays);
    tap("MediatedRewarded/AdClose");
    run(2);
    tap("FreeCoinsBtn");
    run(kVideoPays);
    EXPECT_EQ(coins(), 200);
    EXPECT_EQ(shownText(), "200");
    EXPECT_EQ(waitRestarts, 0) << "outside the studio there are no ad waits";
}

// The double-score video pays twice the round's score, and shows what it paid, not the balance.
TEST(CoinVideoDoubleScore, PaysTwiceTheScoreAndShowsWhatItPaid) {
    struct Case {
        int scoring;
        int balance;
        const char* shown;
    } cases[] = {{0, 40, "0"}, {9, 58, "18"}};
    for (auto& c : cases) {
        CoinVideoRig t;
        t.engine.prefs().setInt("TotalCoins", 40);
        GameManager::instance().Scoring = c.scoring;
        t.reward->call("DoubleREward");
        EXPECT_EQ(t.coins(), c.balance) << c.scoring;
        EXPECT_EQ(t.shownText(), c.shown) << c.scoring;
        EXPECT_EQ(t.events(), std::vector<std::string>{"Rewarded Video 2xCoins=DressUpTovel"}) << c.scoring;
        EXPECT_TRUE(t.particle->isPlaying()) << c.scoring;
        EXPECT_EQ(t.audio.played(), std::vector<std::string>{kCoinSound}) << c.scoring;
    }
}

} // namespace
