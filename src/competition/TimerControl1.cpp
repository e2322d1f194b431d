#include "competition/TimerControl1.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "competition/RoundClock.h"
#include "core/StoredNumbers.h"
#include "engine/Engine.h"

namespace {

// A lock whose start was never stored counts from long ago, so it opens at once.
constexpr std::int64_t kLongAgo = [] {
    using namespace std::chrono;
    const auto days = (sys_days{year{1922} / March / 1} - sys_days{year{1} / January / 1}).count();
    return static_cast<std::int64_t>(days) * 86'400 * engine::WallClock::ticksPerSecond;
}();

// Seconds as an int, held at the int limits: a clock decades off must not wrap the count.
int wholeSeconds(double seconds) {
    return static_cast<int>(std::clamp(std::floor(seconds), double{INT_MIN}, double{INT_MAX}));
}

} // namespace

void TimerControl1::start() {
    auto& prefs = engine().prefs();
    if (prefs.getInt(LockPref) == 1) prefs.setInt(LockPref, 0);
    if (!prefs.hasKey(PrefsName)) prefs.setString(PrefsName, std::to_string(engine().clock().localTicks()));
    StartTimer = true;
    finishIfTimeIsUp();
}

void TimerControl1::update() {
    if (StartTimer) finishIfTimeIsUp();
}

void TimerControl1::SetTimer() { engine().prefs().setInt(LockPref, 0); }

int TimerControl1::TimeLeft() {
    RemaingTime = wholeSeconds(TotalTimeInHours * 3600.0 - std::floor(elapsedSeconds()));
    return stored::saturatingAdd(RemaingTime, -1);
}

int TimerControl1::GetTimeInSeconds() {
    RemaingTime = wholeSeconds(elapsedSeconds());
    return stored::saturatingAdd(RemaingTime, -1);
}

void TimerControl1::finishIfTimeIsUp() {
    countFromNowIfStartIsAhead();
    temp = TimeLeft();
    if (temp > 0) {
        if (auto* shown = TimeText.get()) shown->text = round_clock::TimeFormat(temp);
        return;
    }
    StartTimer = false;
    engine().prefs().setInt(LockPref, 1);
    OnTimerFinish.invoke();
}

// A start that is no number counts as never stored.
std::int64_t TimerControl1::storedStart() const {
    std::int64_t since = kLongAgo;
    auto& prefs = engine().prefs();
    if (prefs.hasKey(PrefsName)) {
        const std::string stored = prefs.getString(PrefsName);
        std::from_chars(stored.data(), stored.data() + stored.size(), since);
    }
    return since;
}

// A lock first seen while the clock was ahead counts from now once the clock is back, or it would
// show its whole time until that date comes.
void TimerControl1::countFromNowIfStartIsAhead() {
    const std::int64_t now = engine().clock().localTicks();
    if (storedStart() > now) engine().prefs().setString(PrefsName, std::to_string(now));
}

double TimerControl1::elapsedSeconds() const {
    // A clock set back before the start counts as no time passed, so a lock never asks for more
    // than its whole time.
    const std::int64_t ticks = stored::saturatingDifference(engine().clock().localTicks(), storedStart());
    return std::max(0.0, static_cast<double>(ticks) / engine::WallClock::ticksPerSecond);
}

engine::HandlerTable TimerControl1::handlerTable() { return {engine::handler("SetTimer", &TimerControl1::SetTimer)}; }

engine::FieldTable TimerControl1::fieldTable() {
    using engine::field;
    using T = TimerControl1;
    return {field("PrefsName", &T::PrefsName), field("LockPref", &T::LockPref),
            field("TotalTimeInHours", &T::TotalTimeInHours), field("StartTimer", &T::StartTimer),
            field("temp", &T::temp), field("RemaingTime", &T::RemaingTime)};
}
