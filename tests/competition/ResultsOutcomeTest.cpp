/*
 * Plays whole competition rounds with four looks and checks that everything on the results panel
 * tells the same story. Each pass submits a look, runs the reveal to its Next button, then
 * compares the board's fields with the labels, stars, bars, figures and badges. The scores are
 * drawn at random within ranges set by the outcome, so the expected totals are worked out from the
 * drawn category scores. The rounds share one store, so the played count is compared with its
 * value before each round.
 */
#include <string>

#include "competition/results/ResultsBoard.h"
#include "competition/ResultsFixture.h"

namespace competition_test {
namespace {

using ResultsOutcome = ResultsTest;

// Pointers to members let one loop read the same pair of scores and labels for every category.
struct CategoryFields {
    int ResultsBoard::*mine;
    int ResultsBoard::*theirs;
    const char* myLabel;
    const char* theirLabel;
};

constexpr CategoryFields kCategories[] = {
    {&ResultsBoard::MyDressScore, &ResultsBoard::OtherDressScore, "DressScoreYou", "DressScoreOther"},
    {&ResultsBoard::MyMakeUpScore, &ResultsBoard::OtherMakeUpScore, "MakeUpScoreYou", "MakeUpScoreOther"},
    {&ResultsBoard::MyJewlryScore, &ResultsBoard::OtherJewlryScore, "JewllaryScoreYou", "JewllaryScoreOther"},
};

// Only her own look decides, and every category, star, score and bar agrees with the decision.
TEST_F(ResultsOutcome, TheDecidedWinnerLeadsInEveryCategoryAndEndsAtHerScoreOutOfTen) {
    // Both winning looks have a dress or suit, shoes, and something on the face or hair. Leaving
    // out the shoes loses despite full make-up, and bangles and a bag do not make up for an
    // untouched face and hair.
    const Look looks[] = {
        {"long dress, shoes and lipstick", longDressShoesLipstick, true},
        {"suit, full make-up, no shoes", suitFullMakeUpNoShoes, false},
        {"long dress and shoes, face and hair untouched",
         [](DressUpTovel& s) {
             s.call("LahngaChange", 2);
             s.call("ShoesChange", 1);
             s.call("ChangeBangels", 1);
             s.call("BagsChange", 1);
         },
         false},
        {"suit, shoes and hair",
         [](DressUpTovel& s) {
             s.call("SuitChange1", 1);
             s.call("ShoesChange", 2);
             s.call("HairChange", 1);
         },
         true},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        const int played = pref("MultiLevelPlayed");
        DressUpTovel& s = submit(look.wear);
        revealToNext();
        EXPECT_EQ(s.part<ResultsBoard>()->winingtrue, look.wins);
        EXPECT_FALSE(s.part<ResultsBoard>()->Winner) << "cleared when the banner showed";
        EXPECT_EQ(pref("MultiLevelPlayed"), played + 1);

        // Gathered over the three categories because the player's total depends on all of them,
        // not on their average.
        bool allNines = true, allSixes = true;
        for (int k = 0; k < 3; ++k) {
            const auto& c = kCategories[k];
            const int mine = s.part<ResultsBoard>()->*c.mine, theirs = s.part<ResultsBoard>()->*c.theirs;
            SCOPED_TRACE("category " + std::to_string(k) + ": " + std::to_string(mine) + " to " + std::to_string(theirs));
            if (look.wins) {
                // The two ranges do not overlap: a winner has at least 8 against 6, a loser at
                // most 6 against 8. A tie in a category is therefore impossible.
                EXPECT_TRUE(mine == 8 || mine == 9);
                EXPECT_EQ(theirs, 6);
            } else {
                EXPECT_TRUE(mine == 5 || mine == 6);
                EXPECT_TRUE(theirs == 8 || theirs == 9);
            }
            allNines = allNines && mine == 9;
            allSixes = allSixes && mine == 6;
            EXPECT_EQ(label(c.myLabel), std::to_string(mine));
            EXPECT_EQ(label(c.theirLabel), std::to_string(theirs));
            EXPECT_TRUE(starred(look.wins ? "YourStars" : "OtherStars", k));
            EXPECT_FALSE(starred(look.wins ? "OtherStars" : "YourStars", k));
        }

        if (look.wins) {
            // A single lower category pulls the total down: 9, 9 and 8 give 8, and only three
            // nines give 9.
            EXPECT_EQ(s.part<ResultsBoard>()->MyStyleScoreValue, allNines ? 9 : 8);
            EXPECT_EQ(s.part<ResultsBoard>()->OtherStyleScoreValue, 6);
        } else {
            // The same rule for a loss: 6, 6 and 5 give 5. The opponent's total is only checked
            // for its range.
            EXPECT_EQ(s.part<ResultsBoard>()->MyStyleScoreValue, allSixes ? 6 : 5);
            EXPECT_TRUE(s.part<ResultsBoard>()->OtherStyleScoreValue == 8 || s.part<ResultsBoard>()->OtherStyleScoreValue == 9);
        }
        EXPECT_EQ(label("MyScore"), std::to_string(s.part<ResultsBoard>()->MyStyleScoreValue));
        EXPECT_EQ(label("OtherScore"), std::to_string(s.part<ResultsBoard>()->OtherStyleScoreValue));
        // Bars fill in tenths, so a total of 8 must stand at 0.8.
        EXPECT_NEAR(fill("MyBar"), s.part<ResultsBoard>()->MyStyleScoreValue / 10.f, 0.001f);
        EXPECT_NEAR(fill("OtherBar"), s.part<ResultsBoard>()->OtherStyleScoreValue / 10.f, 0.001f);

        // The loser has left the stage, the winner stands in the middle, her badge breathing.
        const auto& winnerFigure = object(look.wins ? "character" : "OtherCharacter");
        const auto& loserFigure = object(look.wins ? "OtherCharacter" : "character");
        // The scale is taken from the figure itself, so this checks where she stands and not how
        // large she is.
        EXPECT_TRUE(studio_test::isAt(winnerFigure, {look.wins ? 217.f : -178.f, look.wins ? -50.f : 14.f,
                                                     winnerFigure.localScale.x}));
        // The loser leaves on her own side: the opponent to positive x, the player to negative x.
        EXPECT_TRUE(studio_test::isAt(loserFigure, {look.wins ? 2007.f : -2007.f, 14, loserFigure.localScale.x}));
        // The Animator sits on the badge that holds the score label, hence the step up to the
        // parent.
        const auto* winnerBadge = object(look.wins ? "MyScore" : "OtherScore").parent();
        const auto* loserBadge = object(look.wins ? "OtherScore" : "MyScore").parent();
        EXPECT_TRUE(winnerBadge->getComponent<engine::Animator>()->enabled());
        EXPECT_FALSE(loserBadge->getComponent<engine::Animator>()->enabled());
        for (auto* ribbon : {"YouWinningImg", "OtherWinnerImg"}) EXPECT_FALSE(shown(ribbon)) << ribbon;
        EXPECT_EQ(shown("WinerTextMy"), look.wins);
        EXPECT_EQ(shown("WinerTextOther"), !look.wins);
        auto& panel = object("SubmittingPanel");
        // These objects are reached by their place among the panel's children, so reordering the
        // panel changes what is checked.
        for (auto* closing : {panel.child(0)->child(0), panel.child(0)->child(1), panel.child(11)})
            EXPECT_TRUE(closing->activeInHierarchy()) << closing->path();

        // Called by hand after the reveal: a repeat must not count the round twice or turn the
        // result round.
        s.part<ResultsBoard>()->ScoringChecking(); // a second comparison of the same round decides nothing
        EXPECT_EQ(pref("MultiLevelPlayed"), played + 1);
        EXPECT_EQ(s.part<ResultsBoard>()->winingtrue, look.wins);
    }
}

} // namespace
} // namespace competition_test
