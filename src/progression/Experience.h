#pragma once
#include <string>
#include <string_view>

namespace engine {
class Image;
class PrefStore;
class Random;
class Text;
}

// Experience points fill a bar of 100 and raise the level. Only the level-complete gift box
// awards them; these are the rules it calls.
namespace experience {

inline constexpr std::string_view kPointsKey = "XpAmount";
inline constexpr std::string_view kLevelKey = "XplevelNo";
inline constexpr std::string_view kLevelUpBanner = "Congratulations you have completed level: ";

// What one gift box gives at the level before the award: 130 at level 1, so a new player always
// reaches level 2; 75 at levels 2 to 4; then 50 to 99.
int awardFor(int level, engine::Random& random);

struct Award {
    int XPValue = 0;
    bool isLevelUp = false;
    std::string banner; // the level-up banner's text; empty without a level-up
};

// Adds the points; 100 or more completes the level (100 taken off once, the level raised).
Award addExperience(engine::PrefStore& prefs, int points);
// The gift box's award: sized by the stored level, then added.
Award awardGiftBox(engine::PrefStore& prefs, engine::Random& random);

int level(const engine::PrefStore& prefs);
float barFill(const engine::PrefStore& prefs);
// Any experience bar: its fill and its level number as stored. Either may be missing.
void showLevel(const engine::PrefStore& prefs, engine::Image* bar, engine::Text* levelText);

} // namespace experience
