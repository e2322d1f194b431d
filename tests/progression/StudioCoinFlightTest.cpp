/*
 * Follows the coins that fly to an item after a purchase, from the first copy of a hidden template
 * to the removal of the last. The fixture sets up one generator with fixed timings, and each test
 * starts it by handler name, then advances the clock to moments between the expected events.
 * Because the scatter is random, positions are checked as ranges around the start and not as exact
 * points. One test renders a frame and reads its pixels, and others watch the shared moving flag
 * and the optional particles and sound.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/Texture.h"
#include "platform/Screenshot.h"
#include "progression/CoinRig.h"
#include "progression/CoinsGeneratorCustom.h"
#include "progression/MoveCoinsCustom.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

constexpr Vec3 kStart{100, 300, 0};
constexpr Vec3 kBoughtItem{-250, -420, 0};

// The studio after an item was bought with coins: a hidden coin template, and the bought item
// recorded as where the coins go.
class StudioCoinFlight : public coin_testing::CoinTest {
protected:
    StudioCoinFlight() {
        auto& coin = coinPicture(*canvas, "Coin", {0, 0, 0});
        coin.setActive(false);
        auto& generator = place("CoinsGeneratorCustom", {0, 0, 0}).addComponent<CoinsGeneratorCustom>();
        generator.coin = &coin;
        generator.parent = canvas;
        generator.startingPosition = kStart;
        generator.randomDifference = 40;
        generator.randomDifferencey = 30;
        // With four coins, the copies appear at about 0, 0.1, 0.2 and 0.3 s after the call. The
        // checkpoints in the tests below are chosen around these times.
        generator.waitInGenerate = 0.1f;
        generator.totalNumOfCoins = 4;
        generator.timefactor = 0.3f;
        generator.ease = engine::Ease::Linear;
        generator.coinBarPosition = &place("BoughtItem", kBoughtItem);
        flight = &generator;
        frames(1);
    }
    // As the scene binds it.
    void showCoinAnim() { flight->call("ShowCoinAnim"); }
    // Copies carry the template's name, so the active state is what tells them apart: the template
    // stays inactive and is left out.
    std::vector<GameObject*> flying() {
        std::vector<GameObject*> found;
        each("Coin", [&](GameObject& coin) {
            if (coin.activeSelf()) found.push_back(&coin);
        });
        return found;
    }

    CoinsGeneratorCustom* flight = nullptr;
};

TEST_F(StudioCoinFlight, ShowsOneCopyEveryWaitWhileTheTemplateStaysHidden) {
    showCoinAnim();
    // No frame has run yet, so the first copy must come from the call itself.
    EXPECT_EQ(flying().size(), 1u);
    advance(0.15);
    EXPECT_EQ(flying().size(), 2u);
    advance(0.2);
    EXPECT_EQ(flying().size(), 4u);
    EXPECT_FALSE(flight->coin->activeSelf());
    for (GameObject* coin : flying()) ASSERT_TRUE(coin->getComponent<MoveCoinsCustom>());
}

TEST_F(StudioCoinFlight, EachCoinScattersAroundTheStartPausesShrinksAndFliesToTheBoughtItem) {
    flight->waitInGenerate = 0.02f; // every coin out and scattered before the first moves on
    flight->timefactor = 0.1f;
    flight->randomDifference = 60;
    flight->randomDifferencey = 5;
    showCoinAnim();
    // A Ref turns false once its object is destroyed, which the last check relies on; a plain
    // pointer would dangle there.
    Ref<GameObject> first = flying().at(0);
    // All four coins are out by about 0.06 s, and the first one pauses until 0.4 s, so at 0.36 s
    // every coin is scattered and still at full size.
    advance(0.36);
    ASSERT_EQ(flying().size(), 4u);
    for (GameObject* coin : flying()) {
        EXPECT_LE(std::abs(coin->position().x - kStart.x), 60);
        EXPECT_LE(std::abs(coin->position().y - kStart.y), 5);
        EXPECT_FLOAT_EQ(coin->localScale.x, 1);
    }
    const Vec3 scattered = first->position();
    EXPECT_FALSE(first->getComponent<MoveCoinsCustom>()->startMove);

    // Now 0.56 s in, past the pause: the first coin has shrunk to 0.9 and is on its way.
    advance(0.2);
    EXPECT_TRUE(first->getComponent<MoveCoinsCustom>()->startMove);
    EXPECT_FLOAT_EQ(first->localScale.x, 0.9f);
    advance(0.5); // 1.06 s in
    ASSERT_TRUE(first);
    EXPECT_LT(coin_testing::distance(first->position(), kBoughtItem),
              0.35f * coin_testing::distance(scattered, kBoughtItem));
    // This reaches 1.16 s, just beyond the 1.1 s at which the first coin goes.
    advance(0.1);
    EXPECT_FALSE(first) << "removed 0.4 + 0.7 s after it was made";
}

// What the player sees: gold coins where the coins are, nothing where the hidden template waits.
TEST_F(StudioCoinFlight, TheScatteredCoinsAreDrawnAsGoldCoins) {
    showCoinAnim();
    advance(0.35);
    engine::Texture frame(270, 480); // a quarter of the canvas
    platform::renderFrame(engine, frame);
    auto pixelAt = [&](engine::Vec3 p) {
        // Moves the origin from the canvas centre to a corner and divides by 4, so the start at
        // (100, 300) falls on pixel (160, 315).
        return frame.pixel(static_cast<int>((p.x + 540) / 4), static_cast<int>((p.y + 960) / 4));
    };
    auto gold = [](engine::Rgba p) { return p.r > 200 && p.g > 150 && p.g < 215 && p.b < 120; };
    const auto coins = flying();
    ASSERT_EQ(coins.size(), 4u);
    for (GameObject* coin : coins) {
        // Halfway out on the face, clear of the shine in the middle.
        const engine::Rgba face = pixelAt(coin->position() + Vec3{25, 0, 0});
        EXPECT_TRUE(gold(face)) << int(face.r) << " " << int(face.g) << " " << int(face.b);
    }
    // The template sits at the origin, while the scatter keeps the coins' centres at a height of
    // 270 or more, so gold here could only come from the template.
    EXPECT_FALSE(gold(pixelAt({0, 0, 0})));
}

TEST_F(StudioCoinFlight, TheCoinsMovingFlagRisesHalfASecondAfterTheLastCoinAndDropsAsTheFirstIsRemoved) {
    showCoinAnim();
    // The last coin appears at about 0.3 s, so the flag is due at 0.8 s: still down at 0.75 and up
    // at 0.9. By 1.15 s the first coin is gone and the flag with it.
    advance(0.75);
    EXPECT_FALSE(CoinsGeneratorCustom::coinsMoving());
    advance(0.15);
    EXPECT_TRUE(CoinsGeneratorCustom::coinsMoving());
    advance(0.25);
    EXPECT_FALSE(CoinsGeneratorCustom::coinsMoving());
    advance(0.5);
    EXPECT_TRUE(flying().empty());
    EXPECT_EQ(count("Coin"), 1) << "only the template is left";
}

TEST_F(StudioCoinFlight, TheEffectPlaysItsParticlesAndItsSoundWhenTheSceneHasThem) {
    flight->call("ShowEffect"); // none set: nothing to do
    auto& effect = place("CoinsParitcleEffect", {0, 0, 0});
    effect.setActive(false); // set up before it wakes, as a scene loads it
    auto& particles = effect.addComponent<engine::ParticleSystem>();
    particles.playOnAwake = false;
    auto& sound = effect.addComponent<engine::AudioSource>();
    sound.clip = "sounds/coins";
    sound.playOnAwake = false;
    flight->CoinsParitcleEffect = &effect;
    effect.setActive(true);
    frames(1);
    // Waking the object must not start anything, otherwise the checks below would pass without
    // ShowEffect doing its work.
    ASSERT_FALSE(particles.isPlaying());
    flight->call("ShowEffect");
    EXPECT_TRUE(particles.isPlaying());
    EXPECT_EQ(audio.played(), std::vector<std::string>{"sounds/coins"});
}

} // namespace
