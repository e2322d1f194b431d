/*
 * Checks how numbers read from the preference store are kept within bounds, and how coins, round
 * counts and experience behave at the top of the int range. Stored values may be anything, so
 * reads outside their range give a fallback, and sums that would overflow stop at INT_MAX.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/RankLadder.h"
#include "core/StoredNumbers.h"
#include "engine/Random.h"
#include "progression/Economy.h"
#include "progression/Experience.h"

namespace {

TEST(StoredNumbers, AReadOutsideItsRangeFallsBack) {
    struct Case {
        int stored;
        int read;
    } cases[] = {{1, 1}, {16, 16}, {0, 7}, {17, 7}, {-1, 7}, {99999, 7}, {-100000, 7}, {INT_MAX, 7}, {INT_MIN, 7}};
    for (auto c : cases) {
        engine::MemoryPrefStore prefs;
        prefs.setInt("PicNo", c.stored);
        // The arguments after the key are the lowest and highest value accepted, both included,
        // and then the fallback: 16 is kept, while 17 and 0 become 7.
        EXPECT_EQ(stored::checked(prefs, "PicNo", 1, 16, 7), c.read) << c.stored;
    }
    engine::MemoryPrefStore prefs;
    EXPECT_EQ(stored::checked(prefs, "PicNo", 1, 16, 7), 7) << "absent";
    prefs.setString("PicNo", "3");
    EXPECT_EQ(stored::checked(prefs, "PicNo", 1, 16, 7), 7) << "a string";
}

TEST(StoredNumbers, A1BasedNumberIndexesOnlyItsList) {
    engine::MemoryPrefStore prefs;
    // With a list of 4, a stored 4 gives index 3, while 5 lies past the end and gives index 0, the
    // first entry.
    for (auto [stored, index] : {std::pair{1, 0}, {4, 3}, {5, 0}, {0, 0}, {-1, 0}, {INT_MIN, 0}}) {
        prefs.setInt("PicNo", stored);
        EXPECT_EQ(stored::indexOf(prefs, "PicNo", 4), index) << stored;
    }
}

// Counters stop at the limits; coins never wrap round to a debt.
TEST(StoredNumbers, CountersNearTheLimitsSaturate) {
    engine::MemoryPrefStore prefs;
    prefs.setInt("TotalCoins", INT_MAX - 100);
    // Adding 399 to INT_MAX - 100 would pass the limit by 299, so the total stops at INT_MAX.
    economy::payGiftBoxReward(prefs, 399);
    EXPECT_EQ(prefs.getInt("TotalCoins"), INT_MAX);
    // The multiplied reward, 399 * 3 = 1197, is returned in full even though the purse has no room
    // for it.
    EXPECT_EQ(economy::multiplyGiftBoxReward(prefs, 399, 3), 1197);
    EXPECT_EQ(prefs.getInt("TotalCoins"), INT_MAX);
    EXPECT_EQ(economy::payCoinVideo(prefs), INT_MAX);

    prefs.setInt("Multi-RazoVavizoPlayed", INT_MAX);
    EXPECT_EQ(rank_ladder::countRound(prefs, "Multi-RazoVavizoPlayed"), "");
    EXPECT_EQ(prefs.getInt("Multi-RazoVavizoPlayed"), INT_MAX);

    prefs.setInt("XplevelNo", INT_MAX);
    prefs.setInt("XpAmount", INT_MAX);
    engine::Random random(1);
    // The level cannot rise any further, yet the level-up is still reported and 100 is still taken
    // from the experience.
    EXPECT_TRUE(experience::awardGiftBox(prefs, random).isLevelUp);
    EXPECT_EQ(prefs.getInt("XplevelNo"), INT_MAX);
    EXPECT_EQ(prefs.getInt("XpAmount"), INT_MAX - 100);

    prefs.setInt("XplevelNo", -5);
    EXPECT_EQ(experience::level(prefs), 1) << "a level below 1 is a player at level 1";
}

} // namespace
