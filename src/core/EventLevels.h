#pragma once
#include <array>
#include <string_view>

// The events of the two event lists and the stored keys that open them: the one table the lists
// and the studios' next-level keys are read from. An event's key holds 1 once it is open; the
// first event of each list is open from the start.
namespace event_levels {

struct EventLevel {
    std::string_view levelKey;
    std::string_view title;
};

inline constexpr int kEventsPerList = 6;
inline constexpr int kEventsPerPage = 2;

inline constexpr std::array<EventLevel, kEventsPerList> kFreeMode{{
    {"FreeModeLevel1", "Garden Party"},
    {"FreeModeLevel2", "Beach Day"},
    {"FreeModeLevel3", "City Brunch"},
    {"FreeModeLevel4", "Winter Ball"},
    {"FreeModeLevel5", "Wedding Guest"},
    {"FreeModeLevel6", "Red Carpet"},
}};

// No round writes these: each opens through a coin or video lock named after its key.
inline constexpr std::array<EventLevel, kEventsPerList> kChallenge{{
    {"MultiModeLevel1", "Prom Queen"},
    {"MultiModeLevel2", "Runway Duel"},
    {"MultiModeLevel3", "Street Style"},
    {"MultiModeLevel4", "Royal Gala"},
    {"MultiModeLevel5", "Festival Look"},
    {"MultiModeLevel6", "Cover Shoot"},
}};

// The key a finished free-mode look of event `number` (0-based) opens: the next event's key,
// empty for the last event and for numbers outside the list.
constexpr std::string_view nextFreeModeLevel(int number) {
    return number >= 0 && number + 1 < kEventsPerList ? kFreeMode[number + 1].levelKey : std::string_view();
}

} // namespace event_levels
