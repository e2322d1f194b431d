/*
 * Plays out what follows a tap on submit in a round: the refusal without a dress, the wait for an
 * opponent who is still busy, the comparison, the rules at the end of the clock and the way back
 * through restyle. Tests open with beginRound(), put the clock, the look or the opponent's
 * remaining time where the case needs it, submit, and then read which panels are shown and the
 * flags on Round and the shared record. The completion sound stands in for the comparison, so
 * counting it shows whether that ran once, twice or not at all.
 */
#include "competition/RoundFixture.h"
#include "competition/round/Round.h"
#include "competition/versus/VersusScreen.h"
#include "studio/Framing.h"
#include "support/CaseNames.h"

namespace competition_test {
namespace {

using RoundSubmit = RoundTest;

TEST_F(RoundSubmit, WithoutADressAsksForOneAndOkGoesBackToStylingWithTheClockRunning) {
    DressUpTovel& s = beginRound();
    runTo(5.5);
    tap("submitBtn");
    EXPECT_TRUE(shown("UndressedPanel"));
    // The styling screen and the other submit panels must all be gone, so that the request for a
    // dress is the one thing on the screen.
    for (auto name : {"MainGrid", "Scroller", "CoinsPanel", "SubmittingPanel", "WantToSubmitPanelBeforeTime"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_FALSE(s.part<Round>()->SubmitTrue);
    EXPECT_TRUE(s.part<Round>()->Undressed);

    tap("UndressedPanel/Card/OkBtn");
    settle();
    EXPECT_FALSE(shown("UndressedPanel"));
    EXPECT_TRUE(shown("MainGrid"));
    EXPECT_TRUE(shown("Scroller"));
    EXPECT_TRUE(studio_test::isAt(object("character"), {1, 82, 0.78f}));
    // The clock shows whole seconds left: 01:50 at 10.5 s means ten have gone from two minutes.
    // The popup opened at 5.5 s, so time spent on it was not given back.
    runTo(10.5);
    EXPECT_EQ(clock(), "01:50");
}

// One row: the seconds written into the opponent's countdown before the submit, and the inclusive
// bounds for that countdown right after it.
struct EarlyWait {
    int opponentLeft;
    int shortest, longest;
};

// The cut starts between 6 and 7. With 7 left the wait becomes 3 to 5 s, while 6 and 4 stay
// exactly as they are, so their two bounds are equal.
const EarlyWait kRoundEarlyWaits[] = {{20, 3, 5}, {7, 3, 5}, {6, 6, 6}, {4, 4, 4}};

class RoundEarlyWaits : public RoundSubmit, public ::testing::WithParamInterface<EarlyWait> {};

// The opponent's remaining time when the player submits early, and how long the waiting panel
// then shows: a long wait is cut to 3 to 5 s, a short one is kept.
TEST_P(RoundEarlyWaits, EarlyWaitsForTheOpponentAtMostAFewSecondsThenComparesOnce) {
    const EarlyWait& c = GetParam();
    DressUpTovel& s = beginRound();
    // Counted before the submit, so that only completion sounds played from here on enter the
    // final check.
    const int completions = playedCount("sounds/completion");
    dress();
    // Just after her clock ticked, so her next second is a whole one away.
    const int drawn = s.part<VersusScreen>()->oppotime;
    // Setting the countdown in the middle of a second would shorten its first step by up to a
    // second, and the 0.15 s tolerance on the measured wait below would not hold.
    ASSERT_TRUE(runUntil([&] { return s.part<VersusScreen>()->oppotime != drawn; }, 2));
    s.part<VersusScreen>()->oppotime = c.opponentLeft;
    tap("submitBtn");
    ASSERT_TRUE(shown("WantToSubmitPanelBeforeTime"));
    tap("SubmitNowBtn");
    const double submitted = now();
    EXPECT_FALSE(shown("WantToSubmitPanelBeforeTime"));
    EXPECT_TRUE(shown("PanelForWait"));
    EXPECT_TRUE(shown("SubmittingPanel"));
    EXPECT_FALSE(shown("TimerObj"));
    EXPECT_GE(s.part<VersusScreen>()->oppotime, c.shortest);
    EXPECT_LE(s.part<VersusScreen>()->oppotime, c.longest);
    // A cut wait may be any value within the bounds, so the one really chosen is read back and the
    // panel is timed against it.
    const int wait = s.part<VersusScreen>()->oppotime;

    // Seven seconds leaves room for the longest wait in the table, which is 6.
    ASSERT_TRUE(runUntil([this] { return !shown("PanelForWait"); }, 7));
    EXPECT_NEAR(now() - submitted, wait, 0.15);
    EXPECT_TRUE(shown("SubmittingPanel"));
    EXPECT_TRUE(shown("YourStars"));
    EXPECT_TRUE(shown("OtherCharacter"));
    // Three more seconds give a second comparison the chance to show itself in the sound count.
    advance(3);
    EXPECT_EQ(playedCount("sounds/completion") - completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundEarlyWaits, ::testing::ValuesIn(kRoundEarlyWaits), [](const auto& info) {
    return "OpponentHas" + std::to_string(info.param.opponentLeft) + "sLeft";
});

TEST_F(RoundSubmit, DressedAfterTheOpponentIsDoneGoesStraightToOneComparison) {
    DressUpTovel& s = beginRound();
    // With the opponent already done there is nothing to wait for, which is why neither the early
    // question nor the waiting panel may appear below.
    opponentFinishesAtOnce();
    dress();
    runTo(5.5);
    tap("submitBtn");
    EXPECT_FALSE(shown("WantToSubmitPanelBeforeTime"));
    EXPECT_FALSE(shown("PanelForWait"));
    EXPECT_TRUE(shown("SubmittingPanel"));
    EXPECT_FALSE(shown("TimerObj"));
    EXPECT_TRUE(shown("OtherCharacter"));
    // The player's own model is moved under the submitting panel, and the position checked next is
    // its place there, not the one it has in the studio.
    EXPECT_EQ(object("character").parent(), object("SubmittingPanel").child(2));
    EXPECT_TRUE(studio_test::isAt(object("character"), {-21, 0, 0.81123f}));
    EXPECT_TRUE(object("MyIcon").getComponent<engine::Image>()->enabled());
    EXPECT_EQ(object("OtherIcon").getComponent<engine::Image>()->sprite, s.part<VersusScreen>()->Icon_ArrayRound[s.part<VersusScreen>()->valurofrr]);

    advance(5);
    // No earlier count is subtracted here, so this also rules out a completion sound before the
    // submit.
    EXPECT_EQ(playedCount("sounds/completion"), 1);
    EXPECT_TRUE(s.part<Round>()->SubmitTrue);
    EXPECT_TRUE(record().SubmitIsTrue);
    EXPECT_FALSE(shown("TimesUpPanel"));
}

// The two ways in: the round's own submit button, or the button on the popup that comes when the
// time is up.
enum class From { SubmitButton, TimesUpPopup };

// One row. The name labels the case, second is read only for the submit button, and shows is the
// one panel of the three checked that may be open.
struct LateSubmission {
    const char* name;
    int second;
    bool dressed;
    From from;
    const char* shows;
};

// Without a dress the way in decides: the button at 00:00 still leads to UndressedPanel, the popup
// leads to FailedPopUpAfterTime. With a dress both lead to the comparison.
const LateSubmission kRoundLateSubmissions[] = {
    {"00:01 dressed", 1, true, From::SubmitButton, "SubmittingPanel"},
    {"00:00 dressed", 0, true, From::SubmitButton, "SubmittingPanel"},
    {"00:00 undressed", 0, false, From::SubmitButton, "UndressedPanel"},
    {"after the popup, dressed", 0, true, From::TimesUpPopup, "SubmittingPanel"},
    {"after the popup, undressed", 0, false, From::TimesUpPopup, "FailedPopUpAfterTime"},
};

class RoundLateSubmissions : public RoundSubmit, public ::testing::WithParamInterface<LateSubmission> {};

// What a submission at the very end of the round leads to. At 00:00 the round's time counts as
// over, though the times-up popup has not come yet.
TEST_P(RoundLateSubmissions, AtTheEndOfTheClockTheTimeOverRulesDecide) {
    const LateSubmission& c = GetParam();
    DressUpTovel& s = beginRound();
    const int completions = playedCount("sounds/completion");
    opponentFinishesAtOnce();
    if (c.dressed) dress();
    if (c.from == From::TimesUpPopup) {
        timeUp();
        tap("TimesUpPanel/Card/SubmitBtn");
    } else {
        clockAt(0, c.second);
        // The handler is called straight after the clock is set, with no step in between that
        // could move it on; the frame that follows lets the result take effect.
        s.part<Round>()->Submitbtnclick();
        frames(1);
    }
    for (auto panel : {"SubmittingPanel", "UndressedPanel", "FailedPopUpAfterTime"})
        EXPECT_EQ(shown(panel), std::string_view(panel) == c.shows) << panel;
    EXPECT_FALSE(shown("TimesUpPanel"));
    // A look sent back for a dress stays in the studio to be dressed.
    EXPECT_EQ(modelInStudio(), !c.dressed);
    advance(3);
    EXPECT_EQ(playedCount("sounds/completion") - completions, c.dressed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundLateSubmissions, ::testing::ValuesIn(kRoundLateSubmissions),
                         testing_support::NamedCases{});

// One row: whether to switch to make-up first, which half must be shown and which hidden
// afterwards, and the SelectedState expected in the record.
struct Restyle {
    bool makeUpHalf;
    const char* half;
    const char* otherHalf;
    int category;
};

const Restyle kRoundRestyles[] = {{false, "DressItem", "MakeUpItems", 0}, {true, "MakeUpItems", "DressItem", 9}};

class RoundRestyles : public RoundSubmit, public ::testing::WithParamInterface<Restyle> {};

// Restyle returns to the half the player was in, with the clock still running.
TEST_P(RoundRestyles, RestyleGoesBackToTheHalfThePlayerWasIn) {
    const Restyle& c = GetParam();
    DressUpTovel& s = beginRound();
    if (c.makeUpHalf) tap("switchObj");
    settle();
    // Without a dress the submit would end at UndressedPanel and the restyle button would never be
    // reached.
    dress();
    tap("submitBtn");
    ASSERT_TRUE(shown("WantToSubmitPanelBeforeTime"));
    tap("RestyleBtn");
    EXPECT_FALSE(shown("WantToSubmitPanelBeforeTime"));
    for (auto name : {"MainGrid", "CoinsPanel", "Homebtn", "Scroller", c.half}) EXPECT_TRUE(shown(name)) << name;
    EXPECT_FALSE(shown(c.otherHalf));
    EXPECT_EQ(record().SelectedState, c.category);
    // The two flags must stay opposites, since each names one of the halves.
    EXPECT_EQ(s.Makeupcheck, c.makeUpHalf);
    EXPECT_EQ(s.DressGridCheck, !c.makeUpHalf);
    EXPECT_FALSE(s.part<Round>()->SubmitTrue);
    // The clock's text changes once a second, so after two seconds it must differ if the clock
    // still runs.
    const std::string before = clock();
    advance(2);
    EXPECT_NE(clock(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundRestyles, ::testing::ValuesIn(kRoundRestyles),
                         [](const auto& info) { return std::string(info.param.half); });

} // namespace
} // namespace competition_test
