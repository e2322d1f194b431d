/*
 * Covers how a gift box turns into experience points and levels kept in a preference store. The
 * award depends on the level found before the box: fixed amounts for the early levels, a random
 * draw from level 5 on. Points are added to the stored ones, and reaching 100 takes off 100,
 * raises the level and produces a banner. The last test follows the stored result onto a bar image
 * and a level text.
 */
#include "progression/Experience.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "engine/Graphic.h"
#include "engine/PrefStore.h"
#include "engine/Random.h"
#include "support/CaseNames.h"

namespace {

using engine::MemoryPrefStore;

constexpr const char* kBanner = "Congratulations you have completed level: ";

struct Stored {
    int level;
    int points;
};

// Missing keys read as -1, so an award that failed to store its result cannot match an expected
// level or points.
Stored stored(const engine::PrefStore& prefs) { return {prefs.getInt("XplevelNo", -1), prefs.getInt("XpAmount", -1)}; }

struct BoxAward {
    const char* name;
    std::optional<int> level; // none: not yet seeded
    std::optional<int> points;
    int award;
    Stored after;
    const char* banner; // empty: no level-up
};

// The banner names the level just completed, not the new one. At level 4, 60 + 75 = 135 stores
// level 5 with 35 points and announces 4. Exactly 100 also completes a level and leaves 0 points.
const BoxAward kBoxAwards[] = {
    {"the first box of a fresh game", 1, std::nullopt, 130, {2, 30}, "1"},
    {"a fresh store nothing has seeded yet", std::nullopt, std::nullopt, 130, {2, 30}, "1"},
    {"level 2 short of the bar", 2, 24, 75, {2, 99}, ""},
    {"level 3 landing on exactly 100", 3, 25, 75, {4, 0}, "3"},
    {"level 4 past the bar", 4, 60, 75, {5, 35}, "4"},
};

class ExperienceAwards : public ::testing::TestWithParam<BoxAward> {};

// The gift box's award from the level and points it finds to what it stores and shows.
TEST_P(ExperienceAwards, AGiftBoxAwardsByTheLevelBeforeItAndCompletesALevelAt100) {
    const BoxAward& c = GetParam();
    MemoryPrefStore prefs;
    if (c.level) prefs.setInt("XplevelNo", *c.level);
    if (c.points) prefs.setInt("XpAmount", *c.points);
    engine::Random random(1);
    const experience::Award award = experience::awardGiftBox(prefs, random);
    EXPECT_EQ(award.XPValue, c.award);
    EXPECT_EQ(stored(prefs).level, c.after.level);
    EXPECT_EQ(stored(prefs).points, c.after.points);
    // The dereference reads the first character, so an empty string, whose first character is the
    // terminator, means no banner is expected.
    const std::string banner = *c.banner ? kBanner + std::string(c.banner) : "";
    EXPECT_EQ(award.isLevelUp, !banner.empty());
    EXPECT_EQ(award.banner, banner);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExperienceAwards, ::testing::ValuesIn(kBoxAwards), testing_support::NamedCases());

TEST(Experience, FromLevel5OnTheAwardIsDrawnFrom50To99AndNever100) {
    for (int level : {5, 6, 40}) {
        engine::Random random(static_cast<unsigned>(level));
        std::set<int> drawn;
        for (int i = 0; i < 5000; ++i) drawn.insert(experience::awardFor(level, random));
        EXPECT_EQ(*drawn.begin(), 50) << level;
        EXPECT_EQ(*drawn.rbegin(), 99) << level;
        EXPECT_EQ(drawn.size(), 50u) << level;
    }
}

// One award completes one level at most: 100 is taken off once and the rest carries over, even
// from points a store holds above the bar.
TEST(Experience, ALevelUpTakesOff100OnceAndRaisesTheLevelByOne) {
    MemoryPrefStore prefs;
    prefs.setInt("XplevelNo", 7);
    prefs.setInt("XpAmount", 150);
    // 150 + 99 = 249, less 100 leaves 149. That is still above the bar, yet the level goes only
    // from 7 to 8.
    const auto award = experience::addExperience(prefs, 99);
    EXPECT_EQ(stored(prefs).level, 8);
    EXPECT_EQ(stored(prefs).points, 149);
    EXPECT_EQ(award.banner, std::string(kBanner) + "7");
}

TEST(Experience, ABarShowsTheStoredPointsAsAFractionOf100AndTheLevelNumber) {
    MemoryPrefStore prefs;
    engine::Random random(1);
    experience::awardGiftBox(prefs, random);
    engine::Image bar;
    engine::Text level;
    experience::showLevel(prefs, &bar, &level);
    // The level 1 award of 130 leaves 30 points after the level-up, hence a fill of 0.3.
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.3f);
    EXPECT_EQ(level.text, "2");
    experience::showLevel(prefs, nullptr, nullptr); // a screen without a bar
}

} // namespace
