#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/SettableClock.h"

namespace platform {

// The device's local time as the system keeps it, moved by the player's own settings.
class SystemClock final : public SettableClock {
public:
    std::int64_t localTicks() const override;
    void set(std::int64_t localTicks) override;
    void advanceHours(double hours) override;

    // Ticks of a local date and time; nullopt when the text is not YYYY-MM-DDTHH:MM:SS.
    static std::optional<std::int64_t> parse(std::string_view text);
    // The same text back, to the second.
    static std::string format(std::int64_t localTicks);

private:
    std::int64_t offset_ = 0;
};

} // namespace platform
