#include "competition/TimesUpPanelTovel.h"

#include "competition/round/Round.h"
#include "core/Shown.h"
#include "core/GameManager.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "core/TwoDigits.h"
#include "studio/DressUpTovel.h"

using scene_objects::setShown;

namespace {
constexpr int kSecondsToDecide = 10;
} // namespace

void TimesUpPanelTovel::onEnable() {
    second = kSecondsToDecide;
    if (auto* round = studioPart<Round>()) round->TimesUpPanelShow = true;
    // Each showing plays the popup's opening from its start, as the first one did: the scene's
    // opening is what starts the countdown.
    if (auto* opening = gameObject().getComponent<engine::Animator>()) opening->rebind();
}

void TimesUpPanelTovel::update() {
    failIfRunOut();
    if (sec) sec->text = twoDigits(second);
}

void TimesUpPanelTovel::TimerStart() { engine().routines().start(*this, countdown()); }

void TimesUpPanelTovel::StopAll() { engine().routines().stopAll(*this); }

engine::Routine TimesUpPanelTovel::countdown() {
    while (second > 0) {
        co_await engine::Wait(1.f);
        --second;
    }
    failIfRunOut();
}

// A submission made meanwhile has taken the round on, so the unused time no longer fails it.
void TimesUpPanelTovel::failIfRunOut() {
    if (second > 0 || !mb || GameManager::instance().SubmitIsTrue) return;
    mb = false;
    if (sec) sec->text = twoDigits(0);
    StopAll();
    setShown(WantToModifyPanel, false);
    gameObject().setActive(false);
    setShown(FailedPanel, true);
}

engine::HandlerTable TimesUpPanelTovel::handlerTable() {
    using T = TimesUpPanelTovel;
    return {engine::handler("TimerStart", &T::TimerStart), engine::handler("StopAll", &T::StopAll)};
}

engine::FieldTable TimesUpPanelTovel::fieldTable() {
    using T = TimesUpPanelTovel;
    return {engine::field("second", &T::second), engine::field("mb", &T::mb)};
}
