/*
 * Pays a fixed welcome reward and then plays it out. The coins are stored in start(), before any
 * animation, so the opening only displays a balance that is already saved. Control passes from the
 * title's tween to welcome(), on to the opening() routine, and from there to countUp(), which
 * finally reveals the button for the double reward. Marks have to be handed over before start()
 * runs, because pay() runs them once and drops them.
 */
#include "progression/GiftBoxScript1Tovel.h"

#include <string>

#include "core/Shown.h"
#include "core/TwoDigits.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "progression/CoinsGenerator.h"
#include "progression/Economy.h"
#include "progression/GiftBoxSteps.h"

using gift_box::play;
using gift_box::write;
using scene_objects::setShown;

namespace {

constexpr float kWelcomeSeconds = 0.5f;
constexpr float kShineAfter = 1;
constexpr float kChestOpensAfter = 2.2f;
constexpr float kCoinsRiseAfter = 0.1f;
constexpr float kPanelSeconds = 0.1f;
constexpr int kCountStep = 2;
constexpr float kCountTick = 0.001f; // below a frame, so the count moves every frame
constexpr float kBalanceRefreshAfter = 1.5f;
constexpr float kCrossSeconds = 0.5f;
constexpr float kEffectAgainAfter = 1;
constexpr float kPauseButtonAfter = 0.2f;

} // namespace

void GiftBoxScript1Tovel::awake() { publish(); }

void GiftBoxScript1Tovel::start() {
    pay();
    // A missing title skips only its tween; welcome() must still run or the chest would never
    // open.
    auto* title = WellComeText.get();
    if (!title) {
        welcome();
        return;
    }
    engine().tweens().scale(*title, 1, kWelcomeSeconds).ease(engine::Ease::OutBack).owner(*this).onComplete([this] {
        welcome();
    });
}

void GiftBoxScript1Tovel::pay() {
    auto& prefs = engine().prefs();
    // Read before paying, since countUp() starts from the old balance when the store already holds
    // the new one.
    balanceBefore_ = economy::coins(prefs);
    prefs.batch([&] {
        for (const auto& mark : marks_) mark();
        economy::payWelcomeReward(prefs, AddCoinsAsReward);
    });
    marks_.clear();
}

void GiftBoxScript1Tovel::welcome() {
    write(PanleCoinsText, std::to_string(AddCoinsAsReward));
    setShown(CloseBox, true);
    engine().device().vibrate();
    isDoubleReward = false;
    // Runs beside opening(), so the shine appears after 1 second, before the chest opens at 2.2.
    engine().scheduler().after(*this, kShineAfter, [this] { setShown(shine, true); });
    engine().routines().start(*this, opening());
}

engine::Routine GiftBoxScript1Tovel::opening() {
    co_await engine::Wait(kChestOpensAfter);
    setShown(OpenBox, true);
    setShown(CloseBox, false);
    co_await engine::Wait(kCoinsRiseAfter);
    // Shared by both branches below, so a scene without the coins panel still counts up and
    // reaches the double offer.
    auto startCounting = [this] {
        setShown(shine, false);
        setShown(shine1, true);
        engine().routines().start(*this, countUp());
    };
    if (auto* panel = CoinsPanle.get())
        engine().tweens().scale(*panel, 1, kPanelSeconds).ease(engine::Ease::OutBack).owner(*this).onComplete(startCounting);
    else
        startCounting();
}

// The bar counts from the balance before the box towards the one it paid as it started, while the
// coins fly, and stops early once the fountain's coins are all in; then it shows the stored balance.
engine::Routine GiftBoxScript1Tovel::countUp() {
    if (auto* player = CoinsPlayer.get()) player->ShowCoinsAnim();
    // Steps of 2 never overshoot: a reward of 5 counts to 2 and 4, then stops with 1 left, which
    // the stored balance shown below makes up.
    for (int counted = 0; AddCoinsAsReward - counted >= kCountStep && !CoinsGenerator::isCoins();) {
        co_await engine::Wait(kCountTick);
        counted += kCountStep;
        write(CoinBarCoinText, twoDigits(balanceBefore_ + counted));
    }
    play(CoinsAdEffectParti);
    gift_box::showBalance(engine(), CoinBarCoinText);

    co_await engine::Wait(kBalanceRefreshAfter);
    gift_box::showBalance(engine(), CoinBarCoinText);
    if (auto* cross = Cross.get()) engine().tweens().scale(*cross, 1, kCrossSeconds);
    setShown(DoubleRewardBtn, true);
}

void GiftBoxScript1Tovel::DoubleRewardFun() {
    isDoubleReward = true;
    // Pays the same amount again, so a reward of 200 brings 400 in total. It is stored before the
    // balance is shown and the effects start.
    economy::payWelcomeReward(engine().prefs(), AddCoinsAsReward);
    gift_box::spendRewardButton(DoubleRewardBtn);
    gift_box::showBalance(engine(), CoinBarCoinText);
    celebrate();
    engine().scheduler().after(*this, kPauseButtonAfter, [this] { gift_box::pauseAnimation(DoubleRewardBtn); });
}

void GiftBoxScript1Tovel::celebrate() {
    play(CoinsAdEffectParti);
    if (auto* player = CoinsPlayer.get()) player->ShowCoinsAnim();
    gift_box::showBalance(engine(), CoinBarCoinText);
    engine().scheduler().after(*this, kEffectAgainAfter, [this] {
        play(CoinsAdEffectParti);
    });
}

void GiftBoxScript1Tovel::Continue() { gift_box::leaveToEventSelection(engine()); }

engine::HandlerTable GiftBoxScript1Tovel::handlerTable() {
    using G = GiftBoxScript1Tovel;
    return {engine::handler("DoubleRewardFun", &G::DoubleRewardFun), engine::handler("Continue", &G::Continue)};
}

engine::FieldTable GiftBoxScript1Tovel::fieldTable() {
    using G = GiftBoxScript1Tovel;
    return {engine::field("AddCoinsAsReward", &G::AddCoinsAsReward), engine::field("isDoubleReward", &G::isDoubleReward)};
}
