/*
 * Pins down the rules that move the stored coin balance. Each table row gives a starting balance,
 * a call into economy and the balance and report expected from it, and one parameterised test runs
 * them all against a new in-memory store. Separate tests cover what a table row cannot show: that
 * a refused purchase writes no key, and the exact range of the drawn reward.
 */
#include "progression/Economy.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>

#include "engine/PrefStore.h"
#include "engine/Random.h"
#include "support/CaseNames.h"

namespace {

using engine::MemoryPrefStore;

constexpr const char* kCoins = "TotalCoins";

struct Flow {
    const char* name;
    // An empty value leaves the key unset, which is different from storing 0.
    std::optional<int> before;
    std::function<int(engine::PrefStore&)> run; // its report: a paid amount, a balance, or bought 1/0
    int after;
    int reported;
};

// The doubling rows start from 370 because the plain 350 is already in the balance. At x3 the
// total reward is 1050, so only 1050 - 350 = 700 is added, giving 1070, while the report is the
// full 1050.
const Flow kFlows[] = {
    {"gift box pays its reward", 20, [](auto& p) { economy::payGiftBoxReward(p, 350); return 0; }, 370, 0},
    {"doubling at x3 turns 350 into 1050", 370,
     [](auto& p) { return economy::multiplyGiftBoxReward(p, 350, 3); }, 1070, 1050},
    {"doubling at x1 changes nothing", 370, [](auto& p) { return economy::multiplyGiftBoxReward(p, 350, 1); },
     370, 350},
    {"welcome box and its video pay twice", std::nullopt,
     [](auto& p) {
         economy::payWelcomeReward(p, 50);
         economy::payWelcomeReward(p, 50);
         return 0;
     },
     100, 0},
    {"coin video on a fresh game", std::nullopt, [](auto& p) { return economy::payCoinVideo(p); }, 100, 100},
    {"coin video", 45, [](auto& p) { return economy::payCoinVideo(p); }, 145, 145},
    {"double score of 0 pays nothing", 40, [](auto& p) { return economy::payDoubleScore(p, 0); }, 40, 0},
    {"double score of 7", 40, [](auto& p) { return economy::payDoubleScore(p, 7); }, 54, 14},
    {"an item priced at the whole balance", 100, [](auto& p) { return int(economy::buyItem(p, 100)); }, 0, 1},
    {"an item one coin too dear", 99, [](auto& p) { return int(economy::buyItem(p, 100)); }, 99, 0},
    {"extra time with exactly 300", 300, [](auto& p) { return int(economy::buyExtraTime(p)); }, 0, 1},
    {"extra time with 299", 299, [](auto& p) { return int(economy::buyExtraTime(p)); }, 299, 0},
};

class EconomyFlows : public ::testing::TestWithParam<Flow> {};

// Every flow that changes the balance, from a stored balance (none: a fresh game) to the balance
// it leaves and what it reports.
TEST_P(EconomyFlows, EachSourceAndSinkMovesTheStoredBalanceByItsRule) {
    const Flow& c = GetParam();
    MemoryPrefStore prefs;
    if (c.before) prefs.setInt(kCoins, *c.before);
    EXPECT_EQ(c.run(prefs), c.reported);
    // The -1 fallback tells a missing key from a balance of 0, as left by buying an item with all
    // 100 coins.
    EXPECT_EQ(prefs.getInt(kCoins, -1), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, EconomyFlows, ::testing::ValuesIn(kFlows), testing_support::NamedCases());

TEST(Economy, RefusedPurchasesStoreNothing) {
    MemoryPrefStore prefs;
    EXPECT_FALSE(economy::buyItem(prefs, economy::kDefaultItemPrice));
    EXPECT_FALSE(economy::buyExtraTime(prefs));
    EXPECT_FALSE(prefs.hasKey(kCoins));
}

TEST(Economy, TheGiftBoxRewardIsDrawnFrom300To399BothIncluded) {
    // The fixed seed makes the draws repeatable, and 5000 of them over 100 values leave next to no
    // chance of missing one.
    engine::Random random(7);
    std::set<int> drawn;
    for (int i = 0; i < 5000; ++i) drawn.insert(economy::drawGiftBoxReward(random));
    EXPECT_EQ(*drawn.begin(), 300);
    EXPECT_EQ(*drawn.rbegin(), 399);
    EXPECT_EQ(drawn.size(), 100u);
}

} // namespace
