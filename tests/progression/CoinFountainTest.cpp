#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "progression/CoinRig.h"
#include "progression/CoinsGenerator.h"
#include "progression/MoveCoins.h"
#include "support/CaseNames.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

constexpr Vec3 kStart{0, 100, 0};
constexpr Vec3 kCoinBar{300, 860, 0};

// The gift box's fountain as a scene sets it up: a coin template waiting unseen (scale 0) at the
// start, flying to the coin bar like every coin thrown from it.
class CoinFountain : public coin_testing::CoinTest {
protected:
    CoinsGenerator& fountain(int coins, float wait, std::string name = "CoinsGenerator") {
        auto& bar = place("CoinBar", kCoinBar);
        thrown = &place("CoinsGenraterCanvace", {0, 0, 0});
        auto& coin = coinPicture(*thrown, "Coin", kStart);
        coin.localScale = {0, 0, 1};
        coin.addComponent<MoveCoins>().target = &bar;
        auto& generator = place(std::move(name), {0, 0, 0}).addComponent<CoinsGenerator>();
        generator.coin = &coin;
        generator.parent = thrown;
        generator.startingPosition = kStart;
        generator.totalNumOfCoins = coins;
        generator.waitInGenerate = wait;
        return generator;
    }
    // The copies, oldest first (the template is the first child).
    std::vector<GameObject*> copies() const {
        std::vector<GameObject*> found;
        for (int i = 1; i < thrown->childCount(); ++i)
            if (!thrown->child(i)->destroyPending()) found.push_back(thrown->child(i));
        return found;
    }

    GameObject* thrown = nullptr;
};

TEST_F(CoinFountain, ThrowsOneCoinEveryWaitAndSaysSoOnceTheLastIsOut) {
    CoinsGenerator::IsDiamondsHavetoMove() = true; // as an earlier fountain left it
    fountain(5, 0.125f);
    frames(1);
    EXPECT_EQ(copies().size(), 1u);
    EXPECT_FALSE(CoinsGenerator::IsDiamondsHavetoMove());
    advance(0.3); // coins at 0, 0.125 and 0.25 s
    EXPECT_EQ(copies().size(), 3u);
    advance(0.15);
    EXPECT_EQ(copies().size(), 4u);
    EXPECT_FALSE(CoinsGenerator::IsDiamondsHavetoMove());
    advance(0.15);
    EXPECT_EQ(copies().size(), 5u);
    EXPECT_TRUE(CoinsGenerator::IsDiamondsHavetoMove());
    advance(0.15);
    EXPECT_EQ(copies().size(), 5u);
}

TEST_F(CoinFountain, EachCoinLandsFiftyBelowTheStartWithinEightyEitherSideAtFullSize) {
    fountain(6, 0.05f);
    advance(0.7); // every coin out and landed; none has left yet
    auto landed = copies();
    ASSERT_EQ(landed.size(), 6u);
    float lowest = 1e9f, highest = -1e9f;
    for (GameObject* coin : landed) {
        EXPECT_NEAR(coin->localPosition.y, kStart.y - 50, 0.01f);
        EXPECT_GE(coin->localPosition.x, kStart.x - 80);
        EXPECT_LE(coin->localPosition.x, kStart.x + 80);
        EXPECT_FLOAT_EQ(coin->localScale.x, 1);
        EXPECT_TRUE(coin->activeInHierarchy());
        lowest = std::min(lowest, coin->localPosition.x);
        highest = std::max(highest, coin->localPosition.x);
    }
    EXPECT_GT(highest - lowest, 10) << "the coins are thrown apart";
}

TEST_F(CoinFountain, ACoinWaitsThenChasesTheBarAndIsRemoved1Point1SecondsLater) {
    fountain(1, 0.125f);
    frames(1);
    Ref<GameObject> coin = copies().at(0);
    advance(0.75);
    const Vec3 landing = coin->localPosition;
    EXPECT_FALSE(coin->getComponent<MoveCoins>()->startMove);
    advance(0.2);
    EXPECT_TRUE(coin->getComponent<MoveCoins>()->startMove);
    advance(0.85); // 1.8 s in
    ASSERT_TRUE(coin);
    EXPECT_LT(coin_testing::distance(coin->localPosition, kCoinBar), 0.2f * coin_testing::distance(landing, kCoinBar));
    advance(0.2);
    EXPECT_FALSE(coin) << "removed 0.8 + 1.1 s after it was thrown";
}

// The template flies off like its copies; once it is gone the fountain named "CoinsGenerator"
// has nothing left to throw and goes, with the flag the welcome box waits for.
TEST_F(CoinFountain, WhenTheFlightIsOverNoCoinIsLeftAndTheFountainHidesItself) {
    auto& generator = fountain(4, 0.125f);
    advance(1.8);
    EXPECT_TRUE(generator.gameObject().activeSelf());
    EXPECT_FALSE(CoinsGenerator::isCoins());
    advance(0.6);
    EXPECT_EQ(count("Coin"), 0);
    EXPECT_FALSE(generator.gameObject().activeSelf());
    EXPECT_TRUE(CoinsGenerator::isCoins());
}

struct HidingCase {
    const char* name;
    int hides;
    std::vector<bool& (*)()> flagsUsed;
};

struct CoinFountainHiding : CoinFountain, ::testing::WithParamInterface<HidingCase> {};

// A fountain without a template is one whose template is gone, from its first frame on. Shown
// again after hiding, it hides again only while a guard of its name is unused.
TEST_P(CoinFountainHiding, OnlyTheNamedFountainsHideAndEachOnlySoManyTimes) {
    const HidingCase& c = GetParam();
    auto& generator = place(c.name, {0, 0, 0}).addComponent<CoinsGenerator>();
    int hides = 0;
    for (int shown = 0; shown < 4; ++shown) {
        frames(2);
        if (generator.gameObject().activeSelf()) continue;
        ++hides;
        generator.gameObject().setActive(true);
    }
    EXPECT_EQ(hides, c.hides);
    for (auto* flag : c.flagsUsed) EXPECT_TRUE(flag());
}

INSTANTIATE_TEST_SUITE_P(
    Fountains, CoinFountainHiding,
    ::testing::Values(HidingCase{"CoinsGenerator", 1, {&CoinsGenerator::isCoins}},
                      HidingCase{"DiamondGenerator", 2,
                                 {&CoinsGenerator::isDiamonds, &CoinsGenerator::isCoins1, &CoinsGenerator::isDiamonds1}},
                      HidingCase{"CoinsGenraterCanvace", 0, {}}),
    testing_support::NamedCases());

} // namespace
