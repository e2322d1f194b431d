/*
 * Throws a fountain of coin copies from a routine begun in start, and hides the fountain's object
 * once its template is gone. The routine clears a flag in the game session before the first copy
 * and sets it after the last. Hiding goes by the object's name and by other session flags, so what
 * one fountain uses up stays used for the next one of that name.
 */
#include "progression/CoinsGenerator.h"

#include <array>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Tween.h"
#include "progression/TemplateCopy.h"

namespace {

// A fountain named so hides itself when its template has flown off, once per guard: the first
// guard whose flags are all clear is used up. The diamond fountain may hide a second time.
struct HideGuard {
    std::string_view generator;
    std::array<bool& (*)(), 2> flags; // unused places stay null
};

const std::array<HideGuard, 3> kHideGuards = {{
    {"CoinsGenerator", {&CoinsGenerator::isCoins}},
    {"DiamondGenerator", {&CoinsGenerator::isDiamonds}},
    {"DiamondGenerator", {&CoinsGenerator::isCoins1, &CoinsGenerator::isDiamonds1}},
}};

} // namespace

void CoinsGenerator::start() { engine().routines().start(*this, generate()); }

void CoinsGenerator::update() {
    if (!coin) hideOnceTheTemplateIsGone();
}

engine::Routine CoinsGenerator::generate() {
    IsDiamondsHavetoMove() = false;
    for (int i = 0; i < totalNumOfCoins; ++i) {
        // The first copy leaves at once and the others wait their turn: 9 coins at 0.125 s take 1
        // s.
        if (i > 0) co_await engine::Wait(waitInGenerate);
        auto* from = coin.get();
        auto* under = parent.get();
        // Looked up anew after each wait, as either may have gone meanwhile; the remaining turns
        // then pass without a copy and the flag below is still set.
        if (!from || !under) continue;
        auto& thrown = progression::copyTemplate(*from, *under);
        const float x = engine().random().range(startingPosition.x - kThrowSpread, startingPosition.x + kThrowSpread);
        auto& tweens = engine().tweens();
        tweens.moveLocal(thrown, {x, startingPosition.y - kThrowDrop, 0}, kThrowSeconds);
        tweens.scale(thrown, 1, kGrowSeconds).ease(engine::Ease::OutBack);
    }
    IsDiamondsHavetoMove() = true;
}

void CoinsGenerator::hideOnceTheTemplateIsGone() {
    for (const HideGuard& guard : kHideGuards) {
        if (gameObject().name() != guard.generator) continue;
        bool unused = true;
        for (auto* flag : guard.flags) unused = unused && !(flag && flag());
        if (!unused) continue;
        for (auto* flag : guard.flags)
            if (flag) flag() = true;
        gameObject().setActive(false);
        // Leaving here spends one guard per hiding. A DiamondGenerator first sets isDiamonds; the
        // next time that guard is skipped and the second sets isCoins1 and isDiamonds1; after that
        // it stays shown.
        return;
    }
}

engine::FieldTable CoinsGenerator::fieldTable() {
    using C = CoinsGenerator;
    return {engine::field("totalNumOfCoins", &C::totalNumOfCoins), engine::field("waitInGenerate", &C::waitInGenerate),
            engine::field("startingPosition", &C::startingPosition), engine::field("isCoins", &C::isCoins),
            engine::field("isCoins1", &C::isCoins1), engine::field("isDiamonds", &C::isDiamonds),
            engine::field("isDiamonds1", &C::isDiamonds1),
            engine::field("IsDiamondsHavetoMove", &C::IsDiamondsHavetoMove)};
}
