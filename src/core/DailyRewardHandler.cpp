/*
 * Decides at scene start whether the gift panel appears. The day number comes from the shared
 * TimerHandler, and a stored flag per number keeps a second visit on the same day from showing the
 * panel again.
 */
#include "core/DailyRewardHandler.h"

#include <string>

#include "core/TimerHandler.h"
#include "engine/Engine.h"

namespace {
constexpr std::string_view kClockStarted = "dailyRewardFirstDaySave";
constexpr std::string_view kClockStart = "dailyRewardSAveMilliSecondPref";
constexpr std::string_view kDayShown = "dailyRewardDaySave";
} // namespace

void DailyRewardHandler::start() { checkIsRewardReadyForGiven(); }

void DailyRewardHandler::checkIsRewardReadyForGiven() {
    auto& prefs = engine().prefs();
    auto* clock = TimerHandler::instance;
    // The very first launch gives nothing; the splash marks every later one.
    if (prefs.getInt("isFirstTimeInGame") != 1 || !clock) return;
    // The start time is saved only once, since moving it would restart the numbering. On that
    // visit hardly any time has passed, so the day is 0.
    if (prefs.getInt(kClockStarted) == 0) {
        prefs.setInt(kClockStarted, 1);
        clock->saveCurrentMilliSeconds(kClockStart);
    }
    currentDay = clock->GetCurrentDay(kClockStart);
    giveRewardOfDay(currentDay);
}

void DailyRewardHandler::giveRewardOfDay(int day) {
    // Day 3, for example, is remembered under "dailyRewardDaySave3".
    const std::string key = std::string(kDayShown) + std::to_string(day);
    auto& prefs = engine().prefs();
    if (prefs.getInt(key) != 0) return;
    if (auto* panel = giftPanle.get()) panel->setActive(true);
    prefs.setInt(key, 1);
}
