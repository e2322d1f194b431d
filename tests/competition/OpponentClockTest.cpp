/*
 * Times the opponent's side of a round, from the seconds drawn for her to the moment she is marked
 * as done. Each test finds an opponent, starts the round and watches oppotime count down until
 * Othercheck turns true. The countdown runs in game time as a routine belonging to the studio, so
 * slow motion stretches it and stopping the studio's routines ends it.
 */
#include "competition/versus/VersusScreen.h"
#include "competition/DescriptionFixture.h"
#include "engine/Animator.h"

namespace competition_test {
namespace {

using OpponentClock = DescriptionTest;

// The count reaches zero and one more second passes before she is done: a draw of 40 ends at 41 s
// and one of 59 at 60 s. The 65 s limit leaves room for the longest.
TEST_F(OpponentClock, TheOpponentIsDoneOneSecondAfterHerDrawnTimeRunsOut) {
    for (std::uint64_t seed : {1u, 5u, 9u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine.random().seed(seed);
        DressUpTovel& s = openCompetition();
        searchOpponent();
        const double start = startRound();
        const int drawn = s.part<VersusScreen>()->oppotime;
        EXPECT_GE(drawn, 40);
        EXPECT_LE(drawn, 59);
        EXPECT_TRUE(shown("LoadingAnim"));

        ASSERT_TRUE(runUntil([&] { return s.part<VersusScreen>()->Othercheck; }, 65));
        const double styling = now() - start;
        EXPECT_NEAR(styling, drawn + 1, 0.05);
        EXPECT_GE(styling, 41 - 0.05);
        EXPECT_LE(styling, 60 + 0.05);
        EXPECT_EQ(s.part<VersusScreen>()->oppotime, 0);
        EXPECT_TRUE(shown("SceneOtherIcon/OpponentDone"));
        EXPECT_FALSE(shown("LoadingAnim"));
        EXPECT_FALSE(object("LoadingAnim").getComponent<engine::Animator>()->enabled());
    }
}

TEST_F(OpponentClock, TheOpponentDoesNotFinishWhileTheSlowMotionPopupIsOpen) {
    DressUpTovel& s = openCompetition();
    searchOpponent();
    startRound();
    advance(0.5);
    tap("Homebtn");
    advance(1);
    ASSERT_FLOAT_EQ(engine.time().timeScale, 0.01f);
    const int left = s.part<VersusScreen>()->oppotime;

    // At a time scale of 0.01, ninety real seconds are 0.9 s of game time, so at most one second
    // can be counted off.
    advance(90);
    EXPECT_FALSE(s.part<VersusScreen>()->Othercheck);
    EXPECT_GE(s.part<VersusScreen>()->oppotime, left - 1);

    tap("StayBtn");
    EXPECT_FLOAT_EQ(engine.time().timeScale, 1);
    // The seconds left, the extra one after zero, and one to spare.
    EXPECT_TRUE(runUntil([&] { return s.part<VersusScreen>()->Othercheck; }, left + 2));
}

TEST_F(OpponentClock, StoppingTheStudiosRoutinesFreezesTheOpponent) {
    DressUpTovel& s = openCompetition();
    searchOpponent();
    startRound();
    advance(3.5);
    engine.routines().stopAll(s);
    const int frozen = s.part<VersusScreen>()->oppotime;
    // Longer than the 60 s of the longest possible round, so a countdown still running would have
    // finished.
    advance(65);
    EXPECT_EQ(s.part<VersusScreen>()->oppotime, frozen);
    EXPECT_FALSE(s.part<VersusScreen>()->Othercheck);
    EXPECT_FALSE(shown("SceneOtherIcon/OpponentDone"));
}

// The waiting-for-opponent panel belongs to the submission; the clock only turns its spinner into
// a tick, so stand-ins for its two parts are enough here.
TEST_F(OpponentClock, TheWaitingPanelTurnsToATickWhenTheOpponentIsDone) {
    DressUpTovel& s = openCompetition();
    auto& canvas = object("Canvas");
    auto& spinner = canvas.addChild("TestWaitLoading");
    auto& spin = spinner.addComponent<engine::Animator>();
    spin.addState({"Spin", 1, true, {}, {}});
    auto& tick = canvas.addChild("TestWaitTick");
    tick.setActive(false);
    s.part<VersusScreen>()->WaitLoading = &spinner;
    s.part<VersusScreen>()->WaitTick = &tick;

    searchOpponent();
    startRound();
    // Shortens the wait by overwriting the draw just as the clock starts. Two seconds and the
    // extra one make three, so nothing has changed at 2.9 s and everything has by 3.1 s.
    s.part<VersusScreen>()->oppotime = 2;
    advance(2.9);
    EXPECT_TRUE(spinner.activeSelf());
    EXPECT_FALSE(tick.activeSelf());
    advance(0.2);
    EXPECT_TRUE(s.part<VersusScreen>()->Othercheck);
    EXPECT_FALSE(spinner.activeSelf());
    EXPECT_FALSE(spin.enabled());
    EXPECT_TRUE(tick.activeSelf());
}

} // namespace
} // namespace competition_test
