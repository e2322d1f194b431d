/*
 * Checks what follows once the round's clock has run out: the popup with its own ten-second
 * countdown, the extra time it sells, the failure when it is left alone, and a submission during
 * the extra time. The tests get there through timeUp(), which sets the clock to zero and waits for
 * the popup, so no round is played to its natural end.
 */
#include "competition/RoundFixture.h"
#include "competition/round/Round.h"
#include "engine/Engine.h"
#include "support/CaseNames.h"

namespace competition_test {
namespace {

using RoundTimeUp = RoundTest;

enum class Offer { Coins, VideoOffline };

struct ExtraTime {
    const char* name;
    int coins;
    Offer offer;
    bool granted;
};

// 300 and 299 coins lie on either side of the price. The video row has coins enough, so its
// refusal comes from the missing network alone.
const ExtraTime kExtraTimes[] = {
    {"exactly 300 coins", 300, Offer::Coins, true},
    {"299 coins", 299, Offer::Coins, false},
    {"a video with no network", 300, Offer::VideoOffline, false},
};

class RoundExtraTimes : public RoundTimeUp, public ::testing::WithParamInterface<ExtraTime> {};

// The popup's two offers of 20 more seconds, and the ways they are turned down.
TEST_P(RoundExtraTimes, TwentyMoreSecondsForThreeHundredCoinsOrNothing) {
    const ExtraTime& c = GetParam();
    engine.prefs().setInt("TotalCoins", c.coins);
    engine.device().reachable = c.offer != Offer::VideoOffline;
    DressUpTovel& s = beginRound();
    timeUp();
    advance(1);
    tap(c.offer == Offer::Coins ? "CoinsBtn" : "VideoBtn");
    EXPECT_EQ(engine.prefs().getInt("TotalCoins"), c.granted ? c.coins - 300 : c.coins);
    EXPECT_EQ(s.part<Round>()->AlreadyGetTime, c.granted);
    EXPECT_EQ(shown("TimesUpPanel"), !c.granted);
    EXPECT_EQ(clock(), c.granted ? "00:20" : "00:00");

    // With extra time granted, nine ticks from 00:20 give 00:11; after 20.5 s the clock reads
    // 00:00, and the popup returns on the 21st tick. When refused, the popup has by now been open
    // for about 10.5 s.
    advance(9.5);
    if (c.granted) {
        EXPECT_EQ(clock(), "00:11");
        EXPECT_FALSE(shown("TimesUpPanel"));
        advance(11);
        EXPECT_EQ(clock(), "00:00");
        EXPECT_FALSE(shown("TimesUpPanel"));
        advance(1);
        EXPECT_TRUE(shown("TimesUpPanel"));
        // The second popup starts its countdown afresh at 10.
        EXPECT_EQ(text("TimesUpPanel/Card/sec").text, "10");
    } else {
        // The popup's own ten seconds ran on.
        advance(0.5);
        EXPECT_FALSE(shown("TimesUpPanel"));
        EXPECT_TRUE(shown("FailedPanel"));
    }
}

INSTANTIATE_TEST_SUITE_P(Offers, RoundExtraTimes, ::testing::ValuesIn(kExtraTimes), testing_support::NamedCases{});

TEST_F(RoundTimeUp, AnUnusedPopupFailsTheRoundAndLeavingGoesToEventSelection) {
    beginRound();
    timeUp();
    // Its ten seconds count from the end of its opening.
    advance(5.5);
    EXPECT_EQ(text("TimesUpPanel/Card/sec").text, "05");
    advance(5);
    EXPECT_FALSE(shown("TimesUpPanel"));
    EXPECT_TRUE(shown("FailedPanel"));
    EXPECT_FALSE(shown("TimerObj"));

    tap("FailedPanel/Card/LeaveBtn");
    // Leaving passes through the loading scene, which is active here; the destination is only
    // recorded in ScenetoLoad.
    EXPECT_EQ(engine.activeScene()->name(), "Loading2");
    EXPECT_EQ(record().ScenetoLoad, "EventSelection");
}

TEST_F(RoundTimeUp, ExtraTimeThenAnUndressedSubmitAsksForADressAndADressedOneCompares) {
    engine.prefs().setInt("TotalCoins", 300);
    DressUpTovel& s = beginRound();
    timeUp();
    tap("CoinsBtn");
    advance(2);
    tap("submitBtn");
    EXPECT_TRUE(shown("UndressedPanel"));
    EXPECT_FALSE(shown("SubmittingPanel"));
    EXPECT_TRUE(modelInStudio());

    tap("UndressedPanel/Card/OkBtn");
    dress();
    tap("submitBtn");
    // Her clock stopped at the time-up, so she still counts as styling.
    ASSERT_TRUE(shown("WantToSubmitPanelBeforeTime"));
    tap("SubmitNowBtn");
    EXPECT_TRUE(shown("SubmittingPanel"));
    // She counts as styling, yet SubmitNowBtn compares at once here, without the wait it brings
    // while the round's time is running.
    EXPECT_FALSE(shown("PanelForWait"));
    EXPECT_FALSE(shown("TimerObj"));
    EXPECT_EQ(playedCount("sounds/completion"), 1);

    // The extra time's clock stopped with the comparison.
    advance(25);
    EXPECT_FALSE(shown("TimesUpPanel"));
    EXPECT_FALSE(shown("FailedPanel"));
    EXPECT_EQ(playedCount("sounds/completion"), 1);
    EXPECT_TRUE(s.part<Round>()->SubmitTrue);
}

} // namespace
} // namespace competition_test
