#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "studio/ScrollerMoveVerticelTovel.h"
#include "studio/ScrollerMovetovel.h"
#include "support/TestScene.h"

namespace {

constexpr engine::Vec3 kRest{0, -40, 0};
constexpr engine::Vec3 kAway{300, 120, 0};

// A strip whose first child "Items" starts away from its resting place; shown on demand.
class StripScroller : public ::testing::Test {
protected:
    template <class Scroller>
    engine::GameObject& strip() {
        testing_support::openScene(engine, [](engine::Scene& scene) {
            auto& strip = scene.createObject("Strip");
            strip.addChild("Items").localPosition = kAway;
            strip.addChild("Other");
            strip.addComponent<Scroller>().Pos = kRest;
            strip.setActive(false);
        });
        return *engine.find("Strip");
    }
    engine::Vec3 items() { return engine.find("Strip/Items")->localPosition; }
    void advance(double s) { testing_support::runSeconds(engine, s); }

    // Both scrollers wait 0.5 s, then glide the first child to rest in 0.6 s, evenly and on
    // whole units.
    void showAndGlide(engine::GameObject& strip, engine::Vec3 start, bool hiddenUntilGlide = false) {
        strip.setActive(true);
        advance(0.45);
        EXPECT_EQ(items(), start);
        EXPECT_EQ(engine.find("Strip/Items")->activeSelf(), !hiddenUntilGlide);
        advance(0.35); // halfway through the glide, give or take a frame
        EXPECT_TRUE(engine.find("Strip/Items")->activeInHierarchy());
        const auto part = items();
        EXPECT_NEAR(part.y, (start.y + kRest.y) / 2, std::abs(kRest.y - start.y) / 36);
        EXPECT_NE(part.y, start.y);
        EXPECT_EQ(part.x, std::round(part.x));
        EXPECT_EQ(part.y, std::round(part.y));
        advance(0.4);
        EXPECT_EQ(items(), kRest);
    }

    engine::Engine engine;
};

TEST_F(StripScroller, TheVerticalStripDropsInFromAboveEachTimeItIsShown) {
    auto& s = strip<ScrollerMoveVerticelTovel>();
    for (int shows = 0; shows < 2; ++shows) {
        SCOPED_TRACE(shows);
        // The vertical strip first puts its items 800 above, out of sight until they drop.
        showAndGlide(s, {0, 800, 0}, true);
        s.setActive(false);
    }
}

TEST_F(StripScroller, TheOtherStripGlidesInFromWhereverItWas) {
    auto& s = strip<ScrollerMovetovel>();
    showAndGlide(s, kAway);
    EXPECT_EQ(engine.find("Strip/Other")->localPosition, (engine::Vec3{}));
}

TEST_F(StripScroller, AnEmptyStripIsLeftAlone) {
    testing_support::openScene(engine, [](engine::Scene& scene) {
        scene.createObject("Empty").addComponent<ScrollerMoveVerticelTovel>();
        scene.createObject("AlsoEmpty").addComponent<ScrollerMovetovel>();
    });
    advance(1.5);
    EXPECT_EQ(engine.find("Empty")->childCount(), 0);
}

} // namespace
