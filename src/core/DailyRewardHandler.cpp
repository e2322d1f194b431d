#include "core/DailyRewardHandler.h"

#include <string>

#include "core/TimerHandler.h"
#include "engine/Engine.h"

namespace {
constexpr std::string_view kClockStarted = "dailyRewardFirstDaySave";
constexpr std::string_view kClockStart = "dailyRewardSAveMilliSecondPref";
constexpr std::string_view kDayShown = "dailyRewardDaySave";
constexpr std::string_view kLastDayGiven = "dailyRewardLastDayGiven";
} // namespace

void DailyRewardHandler::start() { checkIsRewardReadyForGiven(); }

void DailyRewardHandler::checkIsRewardReadyForGiven() {
    auto& prefs = engine().prefs();
    auto* clock = TimerHandler::instance;
    // The very first launch gives nothing; the splash marks every later one.
    if (prefs.getInt("isFirstTimeInGame") != 1 || !clock) return;
    // The flag and the moment are one save; a flag without a readable moment starts the clock anew
    // rather than counting days from year 1.
    if (prefs.getInt(kClockStarted) == 0 || !clock->hasSavedMilliSeconds(kClockStart)) {
        prefs.batch([&] {
            prefs.setInt(kClockStarted, 1);
            clock->saveCurrentMilliSeconds(kClockStart);
        });
    }
    currentDay = clock->GetCurrentDay(kClockStart);
    giveRewardOfDay(currentDay);
}

void DailyRewardHandler::giveRewardOfDay(int day) {
    const std::string key = std::string(kDayShown) + std::to_string(day);
    auto& prefs = engine().prefs();
    if (prefs.getInt(key) != 0) return;
    if (prefs.hasKey(kLastDayGiven) && day <= prefs.getInt(kLastDayGiven)) return;
    auto marks = [&prefs, key, day] {
        prefs.setInt(key, 1);
        prefs.setInt(kLastDayGiven, day);
    };
    if (markWhenPaid)
        markWhenPaid(marks);
    else
        prefs.batch(marks);
    if (auto* panel = giftPanle.get()) panel->setActive(true);
}
