#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Published.h"

// The day clock: stores the device's local time under a key and tells how many whole 24-hour
// periods have passed since, held at the int limits whatever the clock or the store says. One
// lives for the whole run; a second one removes its own object.
class TimerHandler final : public engine::Behaviour<TimerHandler>, public engine::Published<TimerHandler> {
public:
    static constexpr std::string_view kTypeName = "TimerHandler";

    using engine::Published<TimerHandler>::instance;

    void awake() override;

    // Milliseconds since 1 January of year 1 on the local clock, in decimal.
    std::string getCurrentMiliSeconds() const;
    std::string getSavedMilliSeconds(std::string_view key) const;
    void saveCurrentMilliSeconds(std::string_view key);
    // A moment is stored under the key and reads as a number.
    bool hasSavedMilliSeconds(std::string_view key) const;
    int GetCurrentDay(std::string_view key) const;
    static int prepareTime(std::int64_t milliseconds);
};
