#include "progression/Experience.h"

#include "core/StoredNumbers.h"
#include "engine/Graphic.h"
#include "engine/PrefStore.h"
#include "engine/Random.h"

namespace experience {

namespace {

constexpr int kLevelPoints = 100;

} // namespace

int awardFor(int level, engine::Random& random) {
    if (level == 1) return 130;
    if (level >= 2 && level <= 4) return 75;
    return random.range(50, 99);
}

Award addExperience(engine::PrefStore& prefs, int points) {
    Award award{points, false, {}};
    int amount = stored::saturatingAdd(prefs.getInt(kPointsKey), points);
    // The points and the level change together, or a kill between them would lose the points.
    prefs.batch([&] {
        if (amount >= kLevelPoints) {
            amount -= kLevelPoints;
            const int completed = level(prefs);
            award.isLevelUp = true;
            award.banner = std::string(kLevelUpBanner) + std::to_string(completed);
            prefs.setInt(kLevelKey, stored::saturatingAdd(completed, 1));
        }
        prefs.setInt(kPointsKey, amount);
    });
    return award;
}

Award awardGiftBox(engine::PrefStore& prefs, engine::Random& random) {
    return addExperience(prefs, awardFor(level(prefs), random));
}

// The screens seed the level with 1 before anything reads it; a store that missed the seeding
// is still a player at level 1, not at a level 0 the game never shows.
int level(const engine::PrefStore& prefs) { return stored::checked(prefs, kLevelKey, 1, INT32_MAX, 1); }

float barFill(const engine::PrefStore& prefs) {
    return static_cast<float>(prefs.getInt(kPointsKey)) / static_cast<float>(kLevelPoints);
}

void showLevel(const engine::PrefStore& prefs, engine::Image* bar, engine::Text* levelText) {
    if (bar) bar->fillAmount = barFill(prefs);
    if (levelText) levelText->text = std::to_string(level(prefs));
}

} // namespace experience
