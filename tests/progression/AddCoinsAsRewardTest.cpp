/*
 * Drives a rewarded-video button through a headless engine and checks what a reward leaves behind:
 * stored balance, label text, particles, sound and reported events. The rig builds the scene and
 * wires tap to video and video success to payout, while its small helpers read the results back.
 * The outcome suite varies how the video is watched, a plain test watches twice, and the score
 * suite calls the reward directly without a video. Starting values must be in place before the
 * reward runs.
 */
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
#include "services/AnalyticsLog.h"
#include "services/AssignAdIds_CB.h"
#include "services/RewardVideoAdCaller_CB.h"
#include "support/CaseNames.h"
#include "support/HeadlessRig.h"

namespace {

using services::AdKind;

constexpr double kVideoPays = 0.2 + 5.2; // the connectivity check, then the whole video
constexpr const char* kCoinSound = "sounds/coins";

// A screen with the ad services, a coin label and a "free coins" button: a rewarded-video button
// whose success list pays the coins, as the scenes wire it. One rig at a time: the ad services
// are app-wide.
struct CoinVideoRig : testing_support::HeadlessRig {
    CoinVideoRig() {
        engine.random().seed(1);
        installServices();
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
            // Sound and particles both stay off at startup, so when a test finds either one
            // active, the reward must have started it.
            sound.playOnAwake = false;
            auto& sparkle = canvas.addChild("CoinsParticle").addComponent<engine::ParticleSystem>();
            sparkle.playOnAwake = false;
            particle = &sparkle;

            reward = &canvas.addChild("Reward").addComponent<AddCoinsAsReward>();
            reward->txt = &label.addComponent<engine::Text>();
            reward->CoinSound = &sound;
            reward->CoinsParticle = &sparkle;
            // The listener captures this rig's address, so the rig must not be moved or copied
            // while the scene is alive.
            reward->restartAdWaits.addListener([this] { ++waitRestarts; });
            // Wired last because it dereferences reward, which is null until the component above
            // has been added.
            video.OnWatchVideoSuccess.addListener(*reward, "AddCoinsReward");
        });
        frames(1);
    }

    // The -1 fallback tells a balance that was never stored apart from a stored zero.
    int coins() { return engine.prefs().getInt("TotalCoins", -1); }
    std::string shownText() { return reward->txt->text; }
    // The reward events, leaving aside the retention report and the ad requests.
    std::vector<std::string> events() {
        // Filtering works on a local copy, so the analytics log keeps its full history.
        auto sent = AssignAdIds_CB::instance->analytics->events();
        std::erase_if(sent, [](auto& event) { return !event.starts_with("Rewarded Video"); });
        return sent;
    }
    services::LocalAdNetwork& network(bool mediated) {
        return mediated ? *AssignAdIds_CB::instance->mediatedNetwork : *AssignAdIds_CB::instance->staticNetwork;
    }

    AddCoinsAsReward* reward = nullptr;
    engine::ParticleSystem* particle = nullptr;
    int waitRestarts = 0;
};

struct CoinVideo : ::testing::Test, CoinVideoRig {};

// The paid flag alone selects all five expectations, so a new case needs only a way of watching
// and a yes or no.
struct WatchCase {
    const char* name;
    std::function<void(CoinVideoRig&)> watch;
    bool paid;
};

struct CoinVideoOutcome : CoinVideo, ::testing::WithParamInterface<WatchCase> {};

// Nothing is paid, shown, sounded or reported until a network says the video was watched.
TEST_P(CoinVideoOutcome, PaysOnlyWhenTheVideoReportsItWasWatched) {
    const WatchCase& c = GetParam();
    // Starting above zero shows that the reward adds to the balance rather than replacing it: 30 +
    // 100 = 130.
    engine.prefs().setInt("TotalCoins", 30);
    c.watch(*this);
    EXPECT_EQ(coins(), c.paid ? 130 : 30);
    EXPECT_EQ(shownText(), c.paid ? "130" : "");
    EXPECT_EQ(particle->isPlaying(), c.paid);
    EXPECT_EQ(audio.played(), c.paid ? std::vector<std::string>{kCoinSound} : std::vector<std::string>{});
    EXPECT_EQ(events(), c.paid ? std::vector<std::string>{"Rewarded Video Coins=DressUpTovel"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Videos, CoinVideoOutcome,
    ::testing::Values(
        WatchCase{"closed before its end",
         [](CoinVideoRig& t) {
             t.tap("FreeCoinsBtn");
             // After the 0.2 connectivity check, about 2.3 of the video's 5.2 has run when the ad
             // is closed.
             t.advance(2.5);
             t.tap("MediatedRewarded/AdClose");
             // Brings the total to 6.5, past the 5.4 a full viewing takes, so a payout that was
             // merely delayed would still be caught.
             t.advance(4);
         },
         false},
        WatchCase{"no video to show",
         [](CoinVideoRig& t) {
             // Both networks are emptied, so neither can stand in for the other.
             t.network(true).setFill(AdKind::Rewarded, false);
             t.network(false).setFill(AdKind::Rewarded, false);
             t.tap("FreeCoinsBtn");
             t.advance(kVideoPays);
         },
         false},
        WatchCase{"offline",
         [](CoinVideoRig& t) {
             t.engine.device().reachable = false;
             t.tap("FreeCoinsBtn");
             t.advance(kVideoPays);
         },
         false},
        WatchCase{"watched to its end",
         [](CoinVideoRig& t) {
             t.tap("FreeCoinsBtn");
             t.advance(kVideoPays);
         },
         true}),
    testing_support::NamedCases());

TEST_F(CoinVideo, EveryWatchedVideoPaysAgain) {
    tap("FreeCoinsBtn");
    advance(kVideoPays);
    tap("MediatedRewarded/AdClose");
    advance(2);
    tap("FreeCoinsBtn");
    advance(kVideoPays);
    // No balance is set beforehand, so counting starts from zero and two payments of 100 give 200.
    EXPECT_EQ(coins(), 200);
    EXPECT_EQ(shownText(), "200");
    EXPECT_EQ(waitRestarts, 0) << "outside the studio there are no ad waits";
}

// From a start of 40, balance is 40 + 2 * scoring and shown is 2 * scoring: a score of 9 gives 58
// and "18".
struct ScoreCase {
    int scoring;
    int balance;
    const char* shown;
};

struct CoinVideoDoubleScore : CoinVideo, ::testing::WithParamInterface<ScoreCase> {};

// The double-score video pays twice the round's score, and shows what it paid, not the balance.
TEST_P(CoinVideoDoubleScore, PaysTwiceTheScoreAndShowsWhatItPaid) {
    const ScoreCase& c = GetParam();
    engine.prefs().setInt("TotalCoins", 40);
    GameManager::instance().Scoring = c.scoring;
    // Called by name with no time advanced afterwards, so every effect checked below must be in
    // place when the call returns.
    reward->call("DoubleREward");
    EXPECT_EQ(coins(), c.balance);
    EXPECT_EQ(shownText(), c.shown);
    // Holds for a score of 0 too: a reward worth nothing is still reported, sounded and animated.
    EXPECT_EQ(events(), std::vector<std::string>{"Rewarded Video 2xCoins=DressUpTovel"});
    EXPECT_TRUE(particle->isPlaying());
    EXPECT_EQ(audio.played(), std::vector<std::string>{kCoinSound});
}

// Test names are built from the score, so each case needs a different one; the test framework
// rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(Scores, CoinVideoDoubleScore,
                         ::testing::Values(ScoreCase{0, 40, "0"}, ScoreCase{9, 58, "18"}),
                         [](const auto& info) { return "Scoring" + std::to_string(info.param.scoring); });

} // namespace
