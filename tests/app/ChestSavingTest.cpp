/*
 * Plays the chest in a whole game over a SQLite store on disk and checks that a kill at any commit
 * leaves no half-done action. While the game runs, the fixture records the chest's keys after each
 * frame that changed them. Afterwards the test copies the database with ever longer pieces of its
 * WAL, reopens each copy and looks for what it reads among the recorded states.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/TempFolder.h"
#include "core/GameManager.h"
#include "engine/SceneManager.h"
#include "platform/SqlitePrefStore.h"
#include "services/AdsInitilizer.h"

namespace {

namespace fs = std::filesystem;
using Entries = engine::PrefStore::Entries;

// What the chest and the level-up change.
const std::vector<std::string> kChestKeys{"TotalCoins", "XplevelNo", "XpAmount", "LevelPofilePlayerd", "TotalFreeModeRatings",
                                          "EarnedCoins", "EarnedCoinsMulti", "profileNo", "PicTrue"};

// A key the store lacks is left out rather than set to 0, so a state before a key's first write
// differs from one after it.
Entries chestPart(const Entries& all) {
    Entries part;
    for (const auto& key : kChestKeys)
        if (auto it = all.find(key); it != all.end()) part.insert(*it);
    return part;
}

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Needs four bytes from at onwards. The cast keeps bytes of 0x80 and above from being
// sign-extended into the higher bits; 00 00 10 00 gives 4096.
std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Where each commit in a WAL file ends: a kill after any write leaves exactly one of these.
std::vector<std::size_t> commitEnds(const std::string& wal) {
    std::vector<std::size_t> ends;
    if (wal.size() < 32) return ends;
    // A WAL starts with a 32-byte header holding the page size at offset 8, and each frame is a
    // 24-byte header and one page. With 4096-byte pages a frame takes 4120 bytes and the first
    // ends at 4152.
    const std::size_t frame = 24 + bigEndian(wal, 8);
    // The second word of a frame header is nonzero only on the frame that ends a commit. The loop
    // condition leaves out a last frame that is cut short.
    for (std::size_t at = 32; at + frame <= wal.size(); at += frame)
        if (bigEndian(wal, at + 4) != 0) ends.push_back(at + frame);
    return ends;
}

class ChestSavingTest : public ::testing::Test {
protected:
    // Keeps the chest's part of the store when it changed.
    void remember(Game& game) {
        auto part = chestPart(game.engine().prefs().entries());
        if (seen_.empty() || seen_.back() != part) seen_.push_back(std::move(part));
    }
    // tap, seconds and until move time only through here, so a store change in any frame they play
    // is recorded.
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
    // The point is read before the press, so the release lands on the same spot even if the press
    // moves or removes the object. Each half gets its own frame.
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
    std::vector<Entries> seen_;  // the chest's part of the store after each frame that changed it
};

// The chest plays through its level-up, the doubled reward and an avatar claim in a real store.
// The store's WAL then holds every commit in order; each prefix of it is what a kill at that
// write leaves on disk, and each must be a state the game stood in between two frames.
TEST_F(ChestSavingTest, AKillAtAnyWriteLeavesAStateBeforeOrAfterAnAction) {
    const fs::path data = folder_ / "data";
    fs::create_directories(data);
    const fs::path copy = folder_ / "copy";
    std::string wal, main;
    {
        GameOptions options;
        options.dataDir = data;
        options.seed = 1;
        Game game(std::move(options));
        auto& prefs = game.engine().prefs();
        remember(game);
        // One batch, as a commit with only some of these values would match no recorded state.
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
        // Read while the game still holds the store open: closing a SQLite database's last
        // connection normally moves the WAL into the main file and deletes it.
        main = bytesOf(data / "prefs.db");
        wal = bytesOf(data / "prefs.db-wal");
    }

    const auto ends = commitEnds(wal);
    // With too few commits the loop below would check little or nothing and still pass.
    ASSERT_GE(ends.size(), 5u) << "the chest's writes are in the WAL";
    for (std::size_t i = 0; i < ends.size(); ++i) {
        SCOPED_TRACE("killed after commit " + std::to_string(i + 1) + " of " + std::to_string(ends.size()));
        // Opening a copy can write to it, so each round starts from the untouched bytes.
        fs::remove_all(copy);
        fs::create_directories(copy);
        std::ofstream(copy / "prefs.db", std::ios::binary) << main;
        std::ofstream(copy / "prefs.db-wal", std::ios::binary) << wal.substr(0, ends[i]);
        platform::SqlitePrefStore reopened(copy / "prefs.db");
        const auto part = chestPart(reopened.entries());
        EXPECT_NE(std::find(seen_.begin(), seen_.end(), part), seen_.end()) << "a state between two actions' writes";
        if (i + 1 == ends.size()) {
            // The whole WAL has one right answer, the final state; shorter pieces may match any
            // recorded state.
            EXPECT_EQ(part, seen_.back());
        }
    }
}

} // namespace
