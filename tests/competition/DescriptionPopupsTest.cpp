/*
 * Exercises the panels that open over the studio: the leave question with its slow motion, the
 * small description card, and the competition news. A tap opens a panel, the clock is advanced
 * past its animation, and the tests then check visibility, scale and the engine's time scale. That
 * time scale is shared by the whole engine, so a way out of the leave question that forgot to
 * restore it would slow everything that follows.
 */
#include <string>

#include "competition/versus/VersusScreen.h"
#include "competition/DesciptionPanelOpen.h"
#include "competition/DescriptionFixture.h"

namespace competition_test {
namespace {

using studio_test::isAt;
using Popups = DescriptionTest;

constexpr const char* kPopupLeave = "LeavePopup/LeaveCard/Levebtn";

// Matches by prefix, so differently numbered or named click sounds all count.
int clicks(const platform::HeadlessAudio& audio) {
    int count = 0;
    for (auto& clip : audio.played()) count += clip.starts_with("sounds/click");
    return count;
}

TEST_F(Popups, TheLeavePopupSlowsTheGameOnceItHasSettled) {
    openFree();
    advance(3.5);
    tap("Homebtn");
    EXPECT_FALSE(shown(kPopupLeave));
    EXPECT_FLOAT_EQ(engine.time().timeScale, 1);
    advance(0.7);
    EXPECT_FLOAT_EQ(engine.time().timeScale, 0.01f);
    const auto& card = object("LeaveCard").localScale;
    EXPECT_FLOAT_EQ(card.x, 1);
    EXPECT_FLOAT_EQ(card.z, 0.95f);
    // Its leave button waits out 0.02 s of slowed time: about two real seconds.
    advance(1.5);
    EXPECT_FALSE(shown(kPopupLeave));
    advance(0.7);
    EXPECT_TRUE(shown(kPopupLeave));

    tap("StayBtn");
    EXPECT_FALSE(shown("LeavePopup"));
    EXPECT_FLOAT_EQ(engine.time().timeScale, 1);
}

// Each way of ending the popup is tried on a freshly opened scene. The 0.2 s case ends it before
// the slow-down, which is due within 0.7 s of the tap.
TEST_F(Popups, FullSpeedComesBackHoweverThePopupEnds) {
    struct Case {
        const char* how;
        double openFor; // real seconds before it ends
    };
    for (Case c : {Case{"closed", 1}, Case{"closed before it settled", 0.2}, Case{"DisablePop", 1},
                   Case{"scene changed", 1}}) {
        SCOPED_TRACE(c.how);
        openFree();
        advance(3.5);
        tap("Homebtn");
        advance(c.openFor);
        const std::string how = c.how;
        // DisablePop is called on the component itself and the scene change goes through the
        // engine, so neither passes through the popup's own buttons.
        if (how == "DisablePop") object("LeavePopup").getComponent<DesciptionPanelOpen>()->DisablePop();
        else if (how == "scene changed") engine.scenes().activateNow(engine.scenes().indexOf("EventSelection"));
        else tap("StayBtn");
        // A whole second lets a slow-down that was still pending at the close show itself;
        // checking at once would miss it.
        advance(1);
        EXPECT_FLOAT_EQ(engine.time().timeScale, 1);
    }
}

// The look card's Leave asks the same question first (see tests/scripts/studio_traps.fss).
TEST_F(Popups, LeavingAfterTheQuestionGoesStraightToTheChoiceScreen) {
    for (bool competition : {true, false}) {
        SCOPED_TRACE(competition ? "in the competition" : "in free mode");
        if (competition) {
            openCompetition();
            searchOpponent();
            startRound();
        } else {
            openFree();
            advance(3.5);
        }
        tap("Homebtn");
        // Long enough for the popup to settle (within 0.7 s) and for its leave button to wait out
        // about two real seconds at the slowed rate.
        advance(3.2);

        const int before = clicks(audio);
        tap(kPopupLeave);
        EXPECT_EQ(clicks(audio), before + 1);
        EXPECT_FLOAT_EQ(engine.time().timeScale, 1);
        // The speed is back at once but the scene change is not: still the studio after 0.1 s, the
        // choice screen by 0.3 s.
        advance(0.1);
        EXPECT_NE(engine.activeScene()->name(), "EventSelection");
        advance(0.2);
        EXPECT_EQ(engine.activeScene()->name(), "EventSelection");
    }
}

TEST_F(Popups, TheSimpleDescriptionGrowsInAndShrinksAway) {
    openCompetition();
    searchOpponent();
    startRound();
    tap("SimpleDescriptionBtn");
    EXPECT_TRUE(shown("SimpleDescription"));
    advance(0.7);
    EXPECT_NEAR(object("SimpleCard").localScale.x, 0.8353255f, 1e-4);

    tap("SimpleCloseBtn");
    advance(0.5);
    EXPECT_TRUE(shown("SimpleDescription")) << "it goes once the card has shrunk";
    advance(0.2);
    EXPECT_FALSE(shown("SimpleDescription"));
    EXPECT_FLOAT_EQ(object("SimpleCard").localScale.x, 0);
}

TEST_F(Popups, TheCompetitionNewsStandsInForTheVersusScreenUntilThePlayerGoesBack) {
    DressUpTovel& s = openCompetition();
    searchOpponent();
    // The index of the opponent found; comparing it later shows whether another search has
    // replaced her.
    const int opponent = s.part<VersusScreen>()->valurofrr;
    tap("NewCompetitionBtn");
    EXPECT_TRUE(shown("NewCompititionPanle"));
    EXPECT_FALSE(shown("DescriptionPanel"));

    tap("NewsBackBtn");
    EXPECT_FALSE(shown("NewCompititionPanle"));
    EXPECT_TRUE(shown("DescriptionPanel"));
    // Time enough for an unwanted second search to get going. TimeStart is still true afterwards,
    // so the round's clocks have not started either.
    advance(2);
    EXPECT_EQ(s.part<VersusScreen>()->valurofrr, opponent) << "no second search";
    EXPECT_TRUE(s.TimeStart);
    startRound();
    // The lowest draw is 40, and one second may already have been counted off when the round is
    // seen to start.
    EXPECT_GE(s.part<VersusScreen>()->oppotime, 39);
}

} // namespace
} // namespace competition_test
