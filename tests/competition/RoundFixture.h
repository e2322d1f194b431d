#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "competition/round/Round.h"
#include "competition/versus/VersusScreen.h"
#include "competition/DescriptionFixture.h"

namespace competition_test {

// A competition round played from the moment its clocks start, as the player meets it.
class RoundTest : public DescriptionTest {
protected:
    DressUpTovel& beginRound() {
        DressUpTovel& s = openCompetition();
        searchOpponent();
        start_ = startRound();
        return s;
    }
    // Plays on until `at` seconds of the round have passed.
    void runTo(double at) { advance(at - (now() - start_)); }

    std::string clock() { return text("TimerObj/Min").text + ":" + text("TimerObj/sec").text; }
    // The player taps the first long dress of the strip.
    void dress() { studio().call("LahngaChange", 1); }
    // An opponent who is done a second or two into the round.
    void opponentFinishesAtOnce() {
        studio().part<VersusScreen>()->oppotime = 1;
        ASSERT_TRUE(runUntil([this] { return studio().part<VersusScreen>()->Othercheck; }, 3));
    }
    // Sets the round clock, as the scene's start values would.
    void clockAt(int minute, int second) {
        studio().part<Round>()->minute = minute;
        studio().part<Round>()->second = second;
    }
    void timeUp() {
        clockAt(0, 0);
        ASSERT_TRUE(runUntil([this] { return shown("TimesUpPanel"); }, 2)) << "no time-up";
    }
    bool modelInStudio() { return object("character").parent() == &object("Bg3"); }

private:
    double start_ = 0;
};

} // namespace competition_test
