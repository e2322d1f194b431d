#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/TempFolder.h"
#include "app/WalReplay.h"
#include "core/GameManager.h"
#include "engine/SceneManager.h"
#include "services/AdsInitilizer.h"

namespace {

namespace fs = std::filesystem;
using Entries = engine::PrefStore::Entries;

// What the chest and the level-up change.
const std::vector<std::string> kChestKeys{"TotalCoins", "XplevelNo", "XpAmount", "LevelPofilePlayerd", "TotalFreeModeRatings",
                                          "EarnedCoins", "EarnedCoinsMulti", "profileNo", "PicTrue"};

class KillAtAnySave : public ::testing::Test {
protected:
    // Keeps the followed part of the store when it changed.
    void remember(Game& game) {
        auto part = wal_replay::part(game.engine().prefs().entries(), keys_);
        if (seen_.empty() || seen_.back() != part) seen_.push_back(std::move(part));
    }
    Game start(const fs::path& data) {
        fs::create_directories(data);
        GameOptions options;
        options.dataDir = data;
        options.seed = 1;
        return Game(std::move(options));
    }
    static std::string describe(const Entries& state) {
        std::string text;
        for (const auto& [key, value] : state)
            text += key + "=" + (std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : std::to_string(std::get<std::int32_t>(value))) + " ";
        return text;
    }
    // Every state a kill at one of the run's saves leaves is one the game stood in before `action`
    // (its set-up's among them) or the one after it.
    void expectBeforeOrAfter(Game& game, const std::function<void()>& action) {
        remember(game);
        const std::vector<Entries> before = seen_;
        action();
        remember(game);
        const Entries after = seen_.back();
        ASSERT_NE(before.back(), after) << "the action changed nothing";
        const auto states = wal_replay::statesAfterEachCommit(game.dataDir(), folder_ / "copy", keys_);
        ASSERT_FALSE(states.empty());
        for (std::size_t i = 0; i < states.size(); ++i) {
            SCOPED_TRACE("killed after commit " + std::to_string(i + 1) + " of " + std::to_string(states.size()));
            EXPECT_TRUE(states[i] == after || std::find(before.begin(), before.end(), states[i]) != before.end())
                << "a state between the action's saves: " << describe(states[i]);
        }
        EXPECT_EQ(states.back(), after);
    }
    void frame(Game& game) {
        game.frame(1.f / 60.f);
        remember(game);
    }
    void seconds(Game& game, double s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) frame(game);
    }
    bool shown(Game& game, std::string_view name) {
        auto* object = game.engine().find(name);
        return object && object->activeInHierarchy();
    }
    void tap(Game& game, std::string_view name) {
        ASSERT_TRUE(shown(game, name)) << name;
        auto at = game.engine().find(name)->position().xy();
        game.engine().input().pressPointer(at);
        frame(game);
        game.engine().input().releasePointer(at);
        frame(game);
    }
    void closeAds(Game& game) {
        for (const char* ad : {"MediatedInterstitial", "StaticInterstitial", "MediatedRewarded", "StaticRewarded"})
            if (shown(game, std::string(ad) + "/AdClose")) tap(game, std::string(ad) + "/AdClose");
    }
    void until(Game& game, std::string_view name, double limit) {
        for (int i = 0; i < limit * 60 && !shown(game, name); ++i) {
            frame(game);
            closeAds(game);
        }
        ASSERT_TRUE(shown(game, name)) << name << " not reached";
    }

    TempFolder temp_;
    const fs::path& folder_ = temp_.path();
    std::vector<std::string> keys_ = kChestKeys;
    std::vector<Entries> seen_;  // the followed part of the store after each frame that changed it
};

// The chest plays through its level-up, the doubled reward and an avatar claim in a real store.
// The store's WAL then holds every commit in order; each prefix of it is what a kill at that
// write leaves on disk, and each must be a state the game stood in between two frames.
TEST_F(KillAtAnySave, AKillAtAnyWriteLeavesAStateBeforeOrAfterAnAction) {
    const fs::path data = folder_ / "data";
    fs::create_directories(data);
    const fs::path copy = folder_ / "copy";
    std::vector<Entries> states;
    {
        GameOptions options;
        options.dataDir = data;
        options.seed = 1;
        Game game(std::move(options));
        auto& prefs = game.engine().prefs();
        remember(game);
        prefs.batch([&] {
            prefs.setInt("TotalCoins", 500);
            prefs.setInt("XplevelNo", 1);
            prefs.setInt("XpAmount", 0);
            prefs.setInt("LevelPofilePlayerd", 1);
            prefs.setInt("profileNo", 3);
            prefs.setInt("PrivacyPolicy", 1);
        });
        game.engine().findComponent<AdsInitilizer>()->startNetworks(); // as after the consent
        remember(game);
        GameManager::instance().FreeMode = true;
        game.engine().scenes().load("Zevevurirorar Erodidoza");
        until(game, "MainGrid", 10);
        game.engine().find("ChestPanle")->setActive(true);
        until(game, "NothanksBtn", 20);
        tap(game, "DoubleRewardBtn");
        seconds(game, 5.6);
        closeAds(game);
        tap(game, "NothanksBtn");
        until(game, "NewAvatarWatchVideoBtn", 3);
        tap(game, "NewAvatarWatchVideoBtn");
        seconds(game, 5.6);
        closeAds(game);
        EXPECT_EQ(prefs.getInt("XplevelNo"), 2);
        EXPECT_EQ(prefs.getInt("profileNo"), 4);
        EXPECT_EQ(prefs.getInt("PicTrue"), 2);
        EXPECT_GT(prefs.getInt("TotalCoins"), 500 + 399);
        states = wal_replay::statesAfterEachCommit(data, copy, kChestKeys);
    }

    ASSERT_GE(states.size(), 5u) << "the chest's writes are in the WAL";
    for (std::size_t i = 0; i < states.size(); ++i) {
        SCOPED_TRACE("killed after commit " + std::to_string(i + 1) + " of " + std::to_string(states.size()));
        EXPECT_NE(std::find(seen_.begin(), seen_.end(), states[i]), seen_.end()) << "a state between two actions' writes";
    }
    EXPECT_EQ(states.back(), seen_.back());
}

// Buying a dress with coins: the coins and the open lock are on disk together or not at all.
TEST_F(KillAtAnySave, ACoinPurchaseIsSavedWholeOrNotAtAll) {
    keys_ = {"TotalCoins", "LongDressLock10"};
    Game game = start(folder_ / "data");
    remember(game);
    game.engine().prefs().setInt("TotalCoins", 500);
    remember(game);
    game.engine().scenes().load("Zevevurirorar Erodidoza");
    until(game, "LongDressLock10", 10);
    seconds(game, 1);
    expectBeforeOrAfter(game, [&] {
        tap(game, "LongDressLock10");
        tap(game, "BuyBtn");
        seconds(game, 0.5);
    });
    EXPECT_EQ(game.engine().prefs().getInt("TotalCoins"), 400);
    EXPECT_EQ(game.engine().prefs().getInt("LongDressLock10"), 1);
}

// The welcome box: marked given only in the save that pays its coins.
TEST_F(KillAtAnySave, TheWelcomeGiftIsMarkedOnlyWithItsCoins) {
    keys_ = {"TotalCoins", "welcomeGiftGiven"};
    Game game = start(folder_ / "data");
    remember(game);
    game.engine().prefs().setInt("TotalCoins", 50);
    remember(game);
    expectBeforeOrAfter(game, [&] {
        game.engine().scenes().load("MainSelectionTovel");
        seconds(game, 7);
    });
    EXPECT_EQ(game.engine().prefs().getInt("TotalCoins"), 250);
    EXPECT_EQ(game.engine().prefs().getInt("welcomeGiftGiven"), 1);
}

// A returning player's daily gift: the clock's start, the day's mark and its coins.
TEST_F(KillAtAnySave, TheDailyGiftIsMarkedOnlyWithItsCoins) {
    keys_ = {"TotalCoins", "dailyRewardDaySave0", "dailyRewardLastDayGiven"};
    Game game = start(folder_ / "data");
    remember(game);
    auto& prefs = game.engine().prefs();
    prefs.batch([&] {
        prefs.setInt("TotalCoins", 50);
        prefs.setInt("isFirstTimeInGame", 1);
        prefs.setInt("welcomeGiftGiven", 1);
    });
    remember(game);
    expectBeforeOrAfter(game, [&] {
        game.engine().scenes().load("MainSelectionTovel");
        seconds(game, 7);
    });
    EXPECT_EQ(prefs.getInt("dailyRewardDaySave0"), 1);
    EXPECT_GT(prefs.getInt("TotalCoins"), 50);
    // The day clock's flag never stands on disk without its moment.
    for (const auto& clock : wal_replay::statesAfterEachCommit(game.dataDir(), folder_ / "copy",
                                                               {"dailyRewardFirstDaySave", "dailyRewardSAveMilliSecondPref"}))
        EXPECT_NE(clock.size(), 1u) << describe(clock);
}

// The level-complete chest: its box count with its coins and points.
TEST_F(KillAtAnySave, TheChestIsCountedOnlyWithItsCoinsAndPoints) {
    keys_ = {"TotalCoins", "XplevelNo", "XpAmount", "LevelPofilePlayerd", "TotalFreeModeRatings"};
    Game game = start(folder_ / "data");
    remember(game);
    game.engine().prefs().setInt("TotalCoins", 500);
    remember(game);
    GameManager::instance().FreeMode = true;
    game.engine().scenes().load("Zevevurirorar Erodidoza");
    until(game, "MainGrid", 10);
    expectBeforeOrAfter(game, [&] {
        game.engine().find("ChestPanle")->setActive(true);
        until(game, "NothanksBtn", 20);
    });
    EXPECT_EQ(game.engine().prefs().getInt("LevelPofilePlayerd"), 1);
    EXPECT_GT(game.engine().prefs().getInt("TotalCoins"), 500 + 299);
}

} // namespace
