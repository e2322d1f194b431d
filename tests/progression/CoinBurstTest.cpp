/*
 * Exercises the coin burst on a headless canvas. CoinsManager holds idle copies of a template coin
 * in coinsQueue, ShowCoinsAnim on the player sends up to seven of them from the player to the
 * target, and a landed coin goes back to the queue. The fixture wires the components by hand and
 * runs one frame, so the pool is full before a test body begins. The tests then step simulated
 * time past the 0.4 to 0.6 s flights and read the queue and the visible coins. The parameterised
 * suite starts the same burst through a trigger overlap instead of a call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Physics2D.h"
#include "progression/CoinRig.h"
#include "progression/CoinsManager.h"
#include "progression/Player.h"

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr Vec3 kCoinBar{350, 860, 0};
constexpr Vec3 kPlayer{0, -200, 0};
constexpr float kSpread = 60;

// The welcome box's burst: a pool of ten coins flying to the coin bar, and the player object
// with its "+" pop-up.
class CoinBurst : public coin_testing::CoinTest {
protected:
    CoinBurst() {
        auto& coin = coinPicture(*canvas, "AnimatedCoin", {0, 0, 0});
        // The pooled copies answer to the template's name, so an active template would be counted
        // by flyingCoins.
        coin.setActive(false);
        auto& popUp = place("PopUp", {0, 0, 0});
        popUp.addComponent<engine::Text>().text = "+100";
        popUp.setActive(false);

        manager = &place("CoinsManager", {0, 0, 0}).addComponent<CoinsManager>();
        manager->animatedCoin = &coin;
        manager->target = &place("CoinBar", kCoinBar);
        manager->maxCoins = 10;
        manager->minAnimDuration = 0.4f;
        manager->maxAnimDuration = 0.6f;
        manager->easeType = engine::Ease::OutQuad;
        manager->spread = kSpread;

        auto& body = place("CoinsPlayer", kPlayer);
        body.addComponent<engine::BoxCollider2D>().size = {200, 200};
        player = &body.addComponent<Player>();
        player->coinsManager = manager;
        player->numberPopUp = &popUp;
        // The components need a frame with these fields set before the pool of maxCoins can be
        // relied on.
        frames(1);
    }
    std::vector<GameObject*> flyingCoins() {
        std::vector<GameObject*> found;
        each("AnimatedCoin", [&](GameObject& coin) {
            if (coin.activeInHierarchy()) found.push_back(&coin);
        });
        return found;
    }
    int poppedUp() { return count("PopUp", true); }

    CoinsManager* manager = nullptr;
    Player* player = nullptr;
};

TEST_F(CoinBurst, SevenCoinsLeaveThePlayerAndEachEndsAtTheBarBackInThePool) {
    ASSERT_EQ(manager->coinsQueue.size(), 10u);
    EXPECT_TRUE(flyingCoins().empty());
    player->call("ShowCoinsAnim");
    auto burst = flyingCoins();
    ASSERT_EQ(burst.size(), 7u);
    for (GameObject* coin : burst) {
        EXPECT_NEAR(coin->position().y, kPlayer.y, 0.01f);
        EXPECT_LE(std::abs(coin->position().x - kPlayer.x), kSpread);
    }
    EXPECT_EQ(manager->coinsQueue.size(), 3u);
    // 0.3 s is below the 0.4 s minimum flight. The next 0.4 s brings the total to 0.7 s, past the
    // 0.6 s maximum.
    advance(0.3);
    EXPECT_EQ(flyingCoins().size(), 7u) << "none lands before the shortest flight";
    advance(0.4);
    EXPECT_TRUE(flyingCoins().empty());
    EXPECT_EQ(manager->coinsQueue.size(), 10u);
    for (GameObject* coin : burst) EXPECT_EQ(coin->position(), kCoinBar);
}

TEST_F(CoinBurst, ABurstLargerThanTheIdleCoinsShowsOnlyThoseLeft) {
    player->ShowCoinsAnim();
    // Two bursts ask for 7 + 7 = 14 coins from a pool of ten, so the second gets the remaining
    // three.
    player->ShowCoinsAnim();
    EXPECT_EQ(flyingCoins().size(), 10u);
    EXPECT_TRUE(manager->coinsQueue.empty());
    advance(0.7);
    player->ShowCoinsAnim();
    EXPECT_EQ(flyingCoins().size(), 7u);
}

TEST_F(CoinBurst, TheNumberPopUpShowsAtThePlayerForHalfASecond) {
    player->ShowCoinsAnim();
    ASSERT_EQ(poppedUp(), 1);
    each("PopUp", [](GameObject& popUp) {
        if (popUp.activeSelf()) {
            EXPECT_EQ(popUp.position(), kPlayer);
        }
    });
    // 0.4 s falls inside the half second, and 0.4 + 0.2 = 0.6 s falls after it.
    advance(0.4);
    EXPECT_EQ(poppedUp(), 1);
    advance(0.2);
    EXPECT_EQ(poppedUp(), 0);
    EXPECT_EQ(count("PopUp"), 1) << "the template stays";
}

struct TouchCase {
    const char* name; // the touching collider's tag
    bool taken;
};

struct CoinBurstTouch : CoinBurst, ::testing::WithParamInterface<TouchCase> {};

// A coin that touches the player is taken: the burst starts where it was, the pop-up shows
// there for a second. Anything else passes by.
TEST_P(CoinBurstTouch, OnlyACollidersTaggedCoinIsTakenWithABurstWhereItTouched) {
    const TouchCase& c = GetParam();
    const Vec3 touch{40, -180, 0};
    // The centres lie 40 and 20 apart while the half sizes add up to 100 + 30 = 130, so the boxes
    // overlap at once.
    auto& loose = place("Loose", touch);
    loose.tag = c.name;
    auto& box = loose.addComponent<engine::BoxCollider2D>();
    box.size = {60, 60};
    box.isTrigger = true;
    // The Ref turns false once the object is destroyed, where the plain reference could no longer
    // be used.
    engine::Ref<GameObject> looseCoin = &loose;
    advance(0.1);
    EXPECT_EQ(!looseCoin, c.taken);
    EXPECT_EQ(flyingCoins().size(), c.taken ? 7u : 0u);
    EXPECT_EQ(poppedUp(), c.taken ? 1 : 0);
    each("PopUp", [&](GameObject& popUp) {
        if (popUp.activeSelf()) {
            EXPECT_EQ(popUp.position(), touch);
        }
    });
    if (!c.taken) return;
    advance(0.8);
    EXPECT_EQ(poppedUp(), 1) << "a taken coin's pop-up stays a second";
    advance(0.2);
    EXPECT_EQ(poppedUp(), 0);
}

INSTANTIATE_TEST_SUITE_P(Tags, CoinBurstTouch,
                         ::testing::Values(TouchCase{"coin", true}, TouchCase{"Coin", false}, TouchCase{"reward", false}),
                         [](const auto& info) { return std::string(info.param.name) + (info.param.taken ? "Taken" : "PassesBy"); });

} // namespace
