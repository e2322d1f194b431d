#pragma once
#include <string>
#include <string_view>

#include "core/StoredNumbers.h"
#include "engine/PrefStore.h"

// The player's rank title, stored under "Tagname". The first seven rated looks of each mode move
// it one step up; past "Master" (or with no rank yet) it starts again at "Immature".
namespace rank_ladder {

inline constexpr std::string_view kKey = "Tagname";
inline constexpr std::string_view kRanks[] = {"Immature", "Young", "Mature", "Adult", "Skilled", "Expert", "Master"};
// Only the first seven rounds a counter records move the rank.
inline constexpr int kAdvancingRounds = 7;

inline std::string next(std::string_view rank) {
    constexpr int count = static_cast<int>(std::size(kRanks));
    for (int i = 0; i + 1 < count; ++i)
        if (kRanks[i] == rank) return std::string(kRanks[i + 1]);
    return std::string(kRanks[0]);
}

// Raises the round counter under `counterKey`; returns the new rank while the count is 1 to 7,
// or an empty string when the rank stays as it was.
inline std::string countRound(engine::PrefStore& prefs, std::string_view counterKey) {
    std::string rank;
    prefs.batch([&] {
        const int rounds = stored::add(prefs, counterKey);
        if (rounds < 1 || rounds > kAdvancingRounds) return;
        rank = next(prefs.getString(kKey));
        prefs.setString(kKey, rank);
    });
    return rank;
}

} // namespace rank_ladder
