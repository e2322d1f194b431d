#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/Graphic.h"
#include "studio/StudioFixture.h"

namespace competition_test {

// A studio played from the moment its scene opens, with the description still up.
class DescriptionTest : public studio_test::StudioTest {
protected:
    DressUpTovel& openCompetition() {
        record().FreeMode = false;
        enable(StudioMode::Competition);
        return studio();
    }
    DressUpTovel& openFree(StudioMode which = StudioMode::FreeDress) {
        record().FreeMode = true;
        enable(which);
        return studio();
    }

    // Plays frames until the condition holds; false if it does not within the limit.
    bool runUntil(const std::function<bool()>& done, double limitSeconds) {
        for (double t = 0; t < limitSeconds; t += 1.0 / 60) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    double now() const { return engine.time().time; }

    // The versus screen until its start button is up.
    void searchOpponent() { ASSERT_TRUE(runUntil([this] { return shown("Startbtn"); }, 5)) << "no opponent found"; }
    // Presses Start and plays until the round's clocks have started; the game time they did.
    double startRound() {
        tap("Startbtn");
        EXPECT_TRUE(runUntil([this] { return !studio().TimeStart; }, 5)) << "the round never started";
        return now();
    }

    engine::Text& text(std::string_view name) { return *object(name).getComponent<engine::Text>(); }
    engine::Sprite sprite(std::string_view name) { return image(name).sprite; }
    int playedCount(std::string_view clip) {
        int count = 0;
        for (auto& played : audio.played()) count += played == clip;
        return count;
    }
};

} // namespace competition_test
