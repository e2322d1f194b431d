/*
 * Follows the free modes' description card through game time, from its own closing to its return
 * by hand. The tests open a studio through the fixture, then advance to moments just before and
 * just after an expected change and look at what the scene shows. The steps within a test add up,
 * so altering one shifts the checks after it.
 */
#include "competition/versus/VersusScreen.h"
#include "competition/DescriptionFixture.h"

namespace competition_test {
namespace {

using studio_test::isAt;
using FreeCard = DescriptionTest;

TEST_F(FreeCard, TheCardGreetsTheLookAndClosesItselfThreeSecondsLater) {
    for (StudioMode which : {StudioMode::FreeDress, StudioMode::FreePaint}) {
        SCOPED_TRACE(std::string(studioSceneName(which)));
        DressUpTovel& s = openFree(which);
        // Counted beforehand because both modes run in one test and the second must not be
        // credited with the first one's sound.
        const int closings = playedCount("sounds/close");
        advance(2.9);
        EXPECT_TRUE(shown("DescriptionPanel"));
        EXPECT_FALSE(shown("character"));
        EXPECT_FALSE(shown("MainGrid"));

        advance(0.3);
        EXPECT_FALSE(shown("DescriptionPanel"));
        EXPECT_TRUE(shown("character"));
        EXPECT_TRUE(shown("MainGrid"));
        EXPECT_EQ(s.part<VersusScreen>()->gameplaycount, 1);
        EXPECT_EQ(playedCount("sounds/close"), closings + 1);
        // Free mode runs neither clock.
        EXPECT_FALSE(s.TimeStart);
        EXPECT_EQ(s.part<VersusScreen>()->oppotime, 0);
    }
}

TEST_F(FreeCard, AReopenedCardStaysUntilThePlayerClosesIt) {
    openFree();
    // At 4 s the card has closed itself, so the tap reopens it; 6 s more is twice the automatic
    // delay.
    advance(4);
    tap("DescriptionBtn");
    advance(6);
    EXPECT_TRUE(shown("DescriptionPanel"));

    tap("CloseBtn");
    EXPECT_FALSE(shown("DescriptionPanel"));
    advance(0.2);
    EXPECT_TRUE(shown("MainGrid"));
}

TEST_F(FreeCard, TheIconSlidesInThenTheCardGrowsAndTheLeaveButtonComesLast) {
    openFree();
    advance(0.5);
    EXPECT_FLOAT_EQ(object("BgPanel").localScale.x, 0) << "the card waits for the icon";
    EXPECT_FALSE(shown("DescriptionPanel/Levebtn"));
    advance(0.6);
    EXPECT_TRUE(isAt(object("IPanelIcon"), {-314, -563, 1}));
    advance(1.1);
    EXPECT_TRUE(isAt(object("BgPanel"), {0, 140, 1}));
    EXPECT_FALSE(shown("DescriptionPanel/Levebtn"));

    // Reopened by hand after the auto-close, the card comes in the same way, leave button included.
    advance(1.3);
    // The steps so far make 3.5 s, past the automatic close.
    EXPECT_TRUE(isAt(object("BgPanel"), {0, 140, 0}));
    EXPECT_TRUE(isAt(object("IPanelIcon"), {-2000, -563, 1}));
    tap("DescriptionBtn");
    advance(2.5);
    EXPECT_TRUE(isAt(object("IPanelIcon"), {-314, -563, 1}));
    EXPECT_TRUE(isAt(object("BgPanel"), {0, 140, 1}));
    EXPECT_FALSE(shown("DescriptionPanel/Levebtn"));
    advance(0.6);
    EXPECT_TRUE(shown("DescriptionPanel/Levebtn"));
}

TEST_F(FreeCard, TheStartButtonBowsAndThenClosesTheCard) {
    openFree();
    // The tap comes at 2.2 s and the card is gone by about 2.6 s, before the three-second close
    // could have done it.
    advance(2.2);
    tap("StartStyling");
    EXPECT_TRUE(shown("DescriptionPanel"));
    EXPECT_GT(object("StartStyling").localScale.x, 1.f);
    advance(0.4);
    EXPECT_FALSE(shown("DescriptionPanel"));
    advance(0.2);
    EXPECT_TRUE(shown("MainGrid"));
}

} // namespace
} // namespace competition_test
