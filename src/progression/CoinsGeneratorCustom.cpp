/*
 * Scatters copies of a coin around a world position and gives each the component that carries it
 * on to the target. ShowCoinAnim starts the scatter as a routine, and ShowEffect separately plays
 * the particles and sound. When the last copy has had time to settle, the routine raises a flag
 * held in the game session, which it never clears itself.
 */
#include "progression/CoinsGeneratorCustom.h"

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/Tween.h"
#include "progression/TemplateCopy.h"
#include "progression/MoveCoinsCustom.h"

void CoinsGeneratorCustom::ShowCoinAnim() { engine().routines().start(*this, scatter()); }

void CoinsGeneratorCustom::ShowEffect() {
    auto* effect = CoinsParitcleEffect.get();
    if (!effect) return;
    if (auto* particles = effect->getComponent<engine::ParticleSystem>()) particles->play();
    if (auto* sound = effect->getComponent<engine::AudioSource>()) sound->play();
}

engine::Routine CoinsGeneratorCustom::scatter() {
    for (int i = 0; i < totalNumOfCoins; ++i) {
        if (i > 0) co_await engine::Wait(waitInGenerate);
        auto* from = coin.get();
        auto* under = parent.get();
        if (!from || !under) continue;
        auto& flying = progression::copyTemplate(*from, *under);
        flying.setActive(true);
        // The copy keeps the target set at this moment, so a later change of coinBarPosition
        // reaches only coins not yet thrown.
        flying.addComponent<MoveCoinsCustom>().target = coinBarPosition;
        auto& random = engine().random();
        // Around x = 100 with a difference of 5 a coin lands between 95 and 105; z is always 0,
        // whatever the starting position holds.
        const float x = random.range(startingPosition.x - randomDifference, startingPosition.x + randomDifference);
        const float y = random.range(startingPosition.y - randomDifferencey, startingPosition.y + randomDifferencey);
        auto& tweens = engine().tweens();
        tweens.scale(flying, 1, kGrowSeconds).ease(engine::Ease::Linear);
        tweens.move(flying, {x, y, 0}, timefactor).ease(ease);
    }
    // Counted from the last coin's turn: 5 coins 0.1 s apart raise the flag after 0.4 + 0.5 = 0.9
    // s. With no coins it still rises, after 0.5 s.
    co_await engine::Wait(kSettleSeconds);
    coinsMoving() = true;
}

engine::HandlerTable CoinsGeneratorCustom::handlerTable() {
    using C = CoinsGeneratorCustom;
    return {engine::handler("ShowCoinAnim", &C::ShowCoinAnim), engine::handler("ShowEffect", &C::ShowEffect)};
}

engine::FieldTable CoinsGeneratorCustom::fieldTable() {
    using C = CoinsGeneratorCustom;
    return {engine::field("totalNumOfCoins", &C::totalNumOfCoins), engine::field("waitInGenerate", &C::waitInGenerate),
            engine::field("timefactor", &C::timefactor), engine::field("startingPosition", &C::startingPosition),
            engine::field("coinsMoving", &C::coinsMoving)};
}
