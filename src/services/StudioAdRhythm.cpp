/*
 * Turns presses into a request for an interstitial. press counts them for each trigger, the third
 * may start the countdown routine, and the countdown ends by asking the ad facade for the ad. Both
 * triggers share the gate FortySecondBool, which a trigger closes and a timer from
 * startQuietPeriod opens again. RewardGranted reaches a running countdown only through the
 * counters, which the countdown polls once a second.
 */
#include "services/StudioAdRhythm.h"

#include <string>

#include "engine/Engine.h"
#include "services/AssignAdIds_CB.h"
#include "services/FullScreenPacing.h"

namespace {

constexpr float kQuietSeconds = 30;
constexpr int kPressesPerAd = 3;
constexpr int kCountdownFrom = 3;

} // namespace

void StudioAdRhythm::Begin() {
    StaticAdCounter = 0;
    StaticAdConterSubGrids = 0;
    FortySecondBool = false;
    showCountdown(false);
    startQuietPeriod(MainGrid);
}

void StudioAdRhythm::CallAdAfterFive() { press(MainGrid); }

void StudioAdRhythm::CallAdAfterThreeForSubGrids() { press(SubGrid); }

void StudioAdRhythm::RewardGranted() {
    // Only a running countdown reads the cancel mark, and its end clears it; without one, a
    // counter left at the mark would never reach the third press again.
    int mark = countingDown_ ? kCancelMark : 0;
    StaticAdCounter = mark;
    StaticAdConterSubGrids = mark;
    FortySecondBool = false;
    startQuietPeriod(MainGrid);
    startQuietPeriod(SubGrid);
}

void StudioAdRhythm::press(Trigger trigger) {
    // Presses during the quiet period are dropped, not saved up for later.
    if (!FortySecondBool) return;
    int& counter = trigger == MainGrid ? StaticAdCounter : StaticAdConterSubGrids;
    if (++counter < kPressesPerAd) return;
    auto* ads = AssignAdIds_CB::instance;
    // No countdown for an ad that would come too soon after the last one.
    auto* pacing = services::FullScreenPacing::instance;
    if (ads && ads->IsInterstitialReady() && (!pacing || pacing->interstitialAllowed()) && !countingDown_) {
        // Set before the routine starts, so a reward or another press already sees the countdown
        // as running.
        countingDown_ = true;
        engine().routines().start(*this, countdown());
    }
    // Reached whether or not a countdown began: with no ad ready, the next chance also takes a new
    // quiet period and three more presses.
    counter = 0;
    FortySecondBool = false;
    startQuietPeriod(trigger);
}

void StudioAdRhythm::startQuietPeriod(Trigger trigger) {
    // If a wait with ticket 1 is restarted after 10 s, the new one holds ticket 2. The first timer
    // fires at 30 s, finds 2 instead of 1 and does nothing; the gate opens at 40 s.
    int ticket = ++quietTickets_[trigger];
    engine().scheduler().after(*this, kQuietSeconds, [this, trigger, ticket] {
        if (quietTickets_[trigger] == ticket) FortySecondBool = true;
    });
}

void StudioAdRhythm::showCountdown(bool shown) {
    if (auto* text = loadingAdText.get()) text->gameObject().setActive(shown);
    if (auto* background = loadIngTextBg.get()) background->setActive(shown);
}

engine::Routine StudioAdRhythm::countdown() {
    showCountdown(true);
    // Shows 3, 2, 1 and 0 for a second each, about four seconds in all. A cancel is noticed at the
    // next check, so up to a second late.
    for (int second = kCountdownFrom; second >= 0 && !cancelled(); --second) {
        if (auto* text = loadingAdText.get()) text->text = "Loading Ad in " + std::to_string(second);
        co_await engine::Wait(1);
    }
    countingDown_ = false;
    showCountdown(false);
    // The loop ends by the mark or by running out, so the mark is tested again; this also catches
    // one set during the last second.
    if (cancelled()) {
        if (auto* text = loadingAdText.get()) text->text = "";
        StaticAdCounter = 0;
        StaticAdConterSubGrids = 0;
        co_return;
    }
    if (auto* ads = AssignAdIds_CB::instance) ads->CallInterstitialAd(Adspref::Selection, false);
}

engine::HandlerTable StudioAdRhythm::handlerTable() {
    using R = StudioAdRhythm;
    return {engine::handler("Begin", &R::Begin), engine::handler("CallAdAfterFive", &R::CallAdAfterFive),
            engine::handler("CallAdAfterThreeForSubGrids", &R::CallAdAfterThreeForSubGrids),
            engine::handler("RewardGranted", &R::RewardGranted)};
}

engine::FieldTable StudioAdRhythm::fieldTable() {
    using R = StudioAdRhythm;
    return {engine::field("StaticAdCounter", &R::StaticAdCounter),
            engine::field("StaticAdConterSubGrids", &R::StaticAdConterSubGrids),
            engine::field("FortySecondBool", &R::FortySecondBool)};
}
