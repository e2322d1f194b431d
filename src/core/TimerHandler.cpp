#include "core/TimerHandler.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "core/StoredNumbers.h"
#include "engine/Engine.h"

namespace {

constexpr std::int64_t kTicksPerMillisecond = engine::WallClock::ticksPerSecond / 1000;
constexpr float kMillisecondsPerDay = 86'400'000.f;

// The whole text as a number of milliseconds; none for anything else (a value from a damaged or
// edited store).
std::optional<std::int64_t> parse(std::string_view digits) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    return value;
}

} // namespace

void TimerHandler::awake() {
    engine().keepAcrossScenes(gameObject());
    publishIfFirst();
    if (instance != this) gameObject().destroy();
}


std::string TimerHandler::getCurrentMiliSeconds() const {
    return std::to_string(engine().clock().localTicks() / kTicksPerMillisecond);
}

std::string TimerHandler::getSavedMilliSeconds(std::string_view key) const { return engine().prefs().getString(key); }

void TimerHandler::saveCurrentMilliSeconds(std::string_view key) { engine().prefs().setString(key, getCurrentMiliSeconds()); }

bool TimerHandler::hasSavedMilliSeconds(std::string_view key) const { return parse(getSavedMilliSeconds(key)).has_value(); }

// A moment that is no number counts as now: day 0.
int TimerHandler::GetCurrentDay(std::string_view key) const {
    const std::int64_t now = *parse(getCurrentMiliSeconds());
    return prepareTime(stored::saturatingDifference(now, parse(getSavedMilliSeconds(key)).value_or(now)));
}

// In single precision, as the day count has always been reckoned; held at the int limits.
int TimerHandler::prepareTime(std::int64_t milliseconds) {
    const double days = std::floor(static_cast<float>(milliseconds) / kMillisecondsPerDay);
    return static_cast<int>(std::clamp<double>(days, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
