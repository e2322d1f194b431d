#include "core/TimerHandler.h"

#include <charconv>
#include <cmath>

#include "engine/Engine.h"

namespace {

constexpr std::int64_t kTicksPerMillisecond = engine::WallClock::ticksPerSecond / 1000;
constexpr float kMillisecondsPerDay = 86'400'000.f;

std::int64_t parse(std::string_view digits) {
    std::int64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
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

int TimerHandler::GetCurrentDay(std::string_view key) const {
    return prepareTime(parse(getCurrentMiliSeconds()) - parse(getSavedMilliSeconds(key)));
}

// In single precision, as the day count has always been reckoned.
int TimerHandler::prepareTime(std::int64_t milliseconds) {
    return static_cast<int>(std::floor(static_cast<float>(milliseconds) / kMillisecondsPerDay));
}
