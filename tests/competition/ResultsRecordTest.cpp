/*
 * Takes competition rounds through the results reveal and checks the scores, ranks and wins left
 * in the preferences and the scene each exit leads to. submit() starts a round, lets the opponent
 * finish, puts the look on and taps Submit; the tests then run the clock to the jewellery score,
 * the final scores or the Next button. The long dress with shoes and lipstick is the winning look,
 * the suit without shoes the losing one. The last two groups skip the reveal and call the studio's
 * or the board's methods directly.
 */
#include <string>

#include "competition/results/ResultsBoard.h"
#include "competition/ResultsFixture.h"
#include "support/CaseNames.h"
#include "studio/decorations/GreenBtnActivate.h"

namespace competition_test {
namespace {

using ResultsRecord = ResultsTest;

// The scores a round's third category leaves on the board, as the draws could have made them.
void scoreTheLook(DressUpTovel& s, int dress, int makeUp, int jewellery) {
    s.part<ResultsBoard>()->MyDressScore = dress;
    s.part<ResultsBoard>()->MyMakeUpScore = makeUp;
    s.part<ResultsBoard>()->MyJewlryScore = jewellery;
}

// The second scored round replaces the stored score even when lower; the others keep the best.
TEST_F(ResultsRecord, StoredCompetitionScoreFollowsTheRoundsScoredSoFar) {
    // The style score is the mean of the three categories with the fraction dropped: 8, 9 and 8
    // give 25 / 3 = 8, while 6, 6 and 5 give 17 / 3 = 5 and not 6. The stored score then runs 9,
    // 5, 8, 8, as the second round overwrites and the last is too low to count.
    struct Round {
        bool wins;
        int dress, makeUp, jewellery;
        int style;
        int stored;
    } const rounds[] = {
        {true, 9, 9, 9, 9, 9},
        {false, 5, 5, 5, 5, 5},
        {true, 8, 9, 8, 8, 8},
        {false, 6, 6, 5, 5, 8},
    };
    int number = 0;
    for (const Round& round : rounds) {
        SCOPED_TRACE("round " + std::to_string(++number));
        DressUpTovel& s = submit(round.wins ? longDressShoesLipstick : suitFullMakeUpNoShoes);
        // A jewellery score other than zero for the opponent shows that the third category has
        // been drawn. The planted scores have to go in after that draw and before the final scores
        // are worked out from them.
        ASSERT_TRUE(runUntil([&] { return s.part<ResultsBoard>()->OtherJewlryScore != 0; }, 30)) << "jewellery never scored";
        // Planted scores leave the verdict alone: winning comes from the look worn, so it is
        // checked before they go in.
        ASSERT_EQ(s.part<ResultsBoard>()->Winner, round.wins);
        scoreTheLook(s, round.dress, round.makeUp, round.jewellery);
        revealToFinalScores();
        EXPECT_EQ(s.part<ResultsBoard>()->MyStyleScoreValue, round.style);
        EXPECT_EQ(pref("Multi-Zevevurirorar ErodidozaScore"), round.stored);
        EXPECT_EQ(pref("Multi-RazoVavizoPlayed"), number);
    }
}

// A new player climbs one rank a round for seven rounds; the eighth leaves her a Master.
TEST_F(ResultsRecord, TheFirstSevenScoredRoundsClimbTheRankLadder) {
    const char* const ranks[] = {"Immature", "Young", "Mature", "Adult", "Skilled", "Expert", "Master", "Master"};
    int number = 0;
    for (const char* expected : ranks) {
        SCOPED_TRACE("round " + std::to_string(++number));
        // Odd rounds are won and even ones lost, which shows that the climb depends on rounds
        // scored and not on rounds won.
        DressUpTovel& s = submit(number % 2 ? longDressShoesLipstick : suitFullMakeUpNoShoes);
        revealToFinalScores();
        EXPECT_EQ(rank(), expected);
        // The studio's Tag is compared only for the seven rounds that change the rank; in the
        // eighth only the stored rank is checked.
        if (number <= 7) {
            EXPECT_EQ(s.Tag, expected);
        }
        EXPECT_EQ(pref("Multi-RazoVavizoPlayed"), number);
    }
}

// A result, the object tapped to leave by, and how much TotalWins must grow through that tap.
struct WinExit {
    const char* name;
    bool wins;
    const char* leaveBy;
    int wonRounds;
};

const WinExit kResultsWinExits[] = {
    {"won, Next", true, "NextbtnMultiEvent", 1},
    {"won, home", true, "SubmittingPanel/ExitBar/HomeBtn", 0},
    {"lost, Next", false, "NextbtnMultiEvent", 0},
};

class ResultsWinExits : public ResultsRecord, public ::testing::WithParamInterface<WinExit> {};

// Only Next after a win counts it; leaving a won round by the home button records nothing.
TEST_P(ResultsWinExits, AWinCountsOnlyWhenNextIsPressedAfterIt) {
    const WinExit& c = GetParam();
    const int wins = pref("TotalWins");
    DressUpTovel& s = submit(c.wins ? longDressShoesLipstick : suitFullMakeUpNoShoes);
    revealToNext();
    EXPECT_EQ(pref("TotalWins"), wins) << "counted before Next";
    // Next pops in from nothing; a player taps it once it stands at full size.
    advance(GreenBtnActivate::kPopSeconds);
    tap(c.leaveBy);
    EXPECT_EQ(pref("TotalWins"), wins + c.wonRounds);
    // The conversion to std::string makes this compare the text; two char pointers would compare
    // addresses.
    if (c.leaveBy == std::string("NextbtnMultiEvent")) {
        EXPECT_FALSE(shown("SubmittingPanel"));
        // The chest panel may be missing from the scene, and is checked only where it exists.
        if (auto* chest = s.ChestPanle.get()) {
            EXPECT_TRUE(chest->activeInHierarchy());
        }
    } else {
        EXPECT_EQ(engine.activeScene()->name(), "EventSelection");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultsWinExits, ::testing::ValuesIn(kResultsWinExits), testing_support::NamedCases{});

// The free studios share the controller but hold no competition: nothing is decided or counted.
class ResultsOutsideTheCompetition : public ResultsRecord, public ::testing::WithParamInterface<StudioMode> {};

TEST_P(ResultsOutsideTheCompetition, ARoundOutsideTheCompetitionScenesIsNotDecided) {
    const StudioMode which = GetParam();
    DressUpTovel& s = openFree(which);
    frames(1);
    longDressShoesLipstick(s);
    // The board's methods are called directly, since the free studios have no Submit to lead to
    // them. The look is one that wins in the competition, so a false Winner comes from the scene
    // and not from the outfit.
    s.part<ResultsBoard>()->ScoringChecking();
    EXPECT_FALSE(s.part<ResultsBoard>()->Winner);
    EXPECT_FALSE(s.part<ResultsBoard>()->GamePlay);
    s.part<ResultsBoard>()->StyleScoreAddSaveOfMultiPlayer();
    s.part<ResultsBoard>()->ScoringAddingAfterSubmission();
    // Absent keys are required, so even writing a zero or an empty rank would fail.
    for (auto* key : {"MultiLevelPlayed", "Multi-RazoVavizoPlayed", "Multi-Zevevurirorar ErodidozaScore", "Tagname"})
        EXPECT_FALSE(engine.prefs().hasKey(key)) << key;
}

INSTANTIATE_TEST_SUITE_P(Studios, ResultsOutsideTheCompetition,
                         ::testing::Values(StudioMode::FreeDress, StudioMode::FreePaint),
                         [](const auto& info) { return testing_support::caseName(studioSceneName(info.param)); });

// A handler called by name, the scene active one frame later, and whether a click is heard.
struct StudioExit {
    const char* name; // the handler
    const char* scene;
    bool clicks;
};

const StudioExit kResultsStudioExits[] = {
    {"Next", "MainMenuTovel", true},
    {"NextSelection", "Loading", false},
    {"NextForAds", "EventSelection", true},
    {"GoMultiAds", "EventSelection", true},
    {"NextSelectionForAds", "EventSelection", true},
    {"MainSelectionGo", "EventSelection", true},
    {"MainSelectionGoForAds", "EventSelection", true},
};

class ResultsStudioExits : public ResultsRecord, public ::testing::WithParamInterface<StudioExit> {};

// Each way out of the studio; all but NextSelection click first.
TEST_P(ResultsStudioExits, LeavingTheStudioGoesWhereEachExitSays) {
    const StudioExit& c = GetParam();
    auto clicks = [this] {
        int count = 0;
        // rfind with position 0 can match only at the start, so this counts every clip whose name
        // begins with the click prefix.
        for (auto& played : audio.played()) count += played.rfind("sounds/click", 0) == 0;
        return count;
    };
    DressUpTovel& s = openCompetition();
    frames(1);
    // Starts on a value other than EventSelection, so the last check passes only if NextSelection
    // has rewritten it.
    record().ScenetoLoad = "MainMenuTovel";
    const int before = clicks();
    ASSERT_TRUE(s.call(c.name));
    // The click is due within the call itself, before the frame that brings in the new scene.
    EXPECT_EQ(clicks() - before, c.clicks ? 1 : 0);
    frames(1);
    EXPECT_EQ(engine.activeScene()->name(), c.scene);
    if (c.name == std::string("NextSelection")) {
        EXPECT_EQ(record().ScenetoLoad, "EventSelection");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultsStudioExits, ::testing::ValuesIn(kResultsStudioExits),
                         testing_support::NamedCases{});

} // namespace
} // namespace competition_test
