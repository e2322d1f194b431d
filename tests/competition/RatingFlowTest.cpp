/*
 * Drives the free studios from opening to outcome and checks what a rated or failed look shows,
 * plays and stores. Each test puts garments on through the studio's named handlers, then goes
 * through the preview, Done and 1.3 s of presentation before reading FreeRating's scores, the
 * shared record and the preferences. A dressed look's scores vary within a range, so they are
 * checked against bounds or against the figure just read. Preferences outlive a reopened studio
 * within one test, which the tests with several looks depend on.
 */
#include <functional>

#include "competition/rating/FreeRating.h"
#include "competition/round/Round.h"
#include "competition/RatingFixture.h"
#include "engine/ParticleSystem.h"
#include "support/CaseNames.h"

namespace competition_test {
namespace {

using Rating = RatingTest;

// Must be the full clip name, because playedCount compares whole names and not prefixes.
constexpr const char* kCelebration = "sounds/celebration";

class RatingStudios : public Rating, public ::testing::WithParamInterface<StudioMode> {};

TEST_P(RatingStudios, DoneHidesTheStudioPresentsTheModelThenRates) {
    const StudioMode which = GetParam();
    const int levels = stored("LevelPlayed");
    // The look needs a dress here: an undressed one fails, and LevelPlayed would not rise at the
    // end.
    openEvent(1, which).call("LahngaChange", 1);
    settle();
    previewLook();
    // A score other than zero is planted so that the zero expected straight after Done proves a
    // reset.
    record().Scoring = 40;
    pressDone();
    EXPECT_EQ(record().Scoring, 0);
    // The coins panel outlasts Done itself and is gone only by the end of the presentation, unlike
    // the grid and the scroller.
    EXPECT_TRUE(shown("CoinsPanel"));
    EXPECT_FALSE(shown("MainGrid"));
    EXPECT_FALSE(shown("Scroller"));
    EXPECT_TRUE(modelAnimator().enabled());
    EXPECT_EQ(modelAnimator().currentState(), "CharacterAnimScore");

    // Nothing is rated while she presents the look.
    advance(1.1);
    EXPECT_EQ(studio().part<FreeRating>()->StyleScore, 0);
    EXPECT_FALSE(studio().part<Round>()->SubmitTrue);
    EXPECT_EQ(stored("LevelPlayed"), levels);

    // Brings the time since Done to 1.3 s, so the rating has to land between 1.1 s and 1.3 s.
    advance(0.2);
    for (auto control : {"SemiFinalGrid", "MainGrid", "Scroller", "CoinsPanel", "Homebtn"})
        EXPECT_FALSE(shown(control)) << control;
    // A strip reference may be empty in a studio, and such entries are passed over.
    for (auto& strip : studio().AllSubScrollers)
        if (auto* object = strip.get()) {
            EXPECT_FALSE(object->activeSelf()) << object->name();
        }
    EXPECT_TRUE(studio().part<Round>()->SubmitTrue);
    EXPECT_TRUE(record().SubmitIsTrue);
    EXPECT_EQ(stored("LevelPlayed"), levels + 1);
    EXPECT_TRUE(studio_test::isAt(object("character"), {1, 82, 0.78f})); // the presentation ends where it began
    EXPECT_NEAR(object("character").localRotation, 0, 1e-3);
}

// Test names are built from the scene names; GoogleTest needs them unique and without spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Studios, RatingStudios, ::testing::Values(StudioMode::FreeDress, StudioMode::FreePaint),
                         [](const auto& info) { return testing_support::caseName(studioSceneName(info.param)); });

// One starting state of the competition's unlock flag, with the pop-up flag and unlock flag
// expected after a dressed look is rated.
struct DressedLook {
    const char* name;
    int eventNo;
    int unlockedBefore; // stored "Multi-Zevevurirorar Erodidoza"
    int popUp;
    int unlockedAfter;
};

// In these rows the pop-up follows the flag stored beforehand, while unlocking also needs event 0.
// Event 2 with 0 stored therefore raises the pop-up to 1 but leaves the competition locked at 0.
const DressedLook kRatingDressedLooks[] = {
    {"event 0, first time", 0, 0, 1, 1},
    {"event 0, already unlocked", 0, 1, 0, 1},
    {"another event, still locked", 2, 0, 1, 0},
};

class RatingDressedLooks : public Rating, public ::testing::WithParamInterface<DressedLook> {};

TEST_P(RatingDressedLooks, ADressedLookIsCountedAndTheFirstFreeEventUnlocksTheCompetition) {
    const DressedLook& c = GetParam();
    engine.prefs().setInt("Multi-Zevevurirorar Erodidoza", c.unlockedBefore);
    // The totals are read before the look is rated and compared as differences, so the checks hold
    // whatever the stored totals start from.
    const int levels = stored("LevelPlayed");
    const int ratings = stored("TotalFreeModeRatings");
    const int earned = stored("EarnedCoins");
    DressUpTovel& s = openEvent(c.eventNo);
    s.call("LahngaChange", 1);
    finishLook();

    EXPECT_GE(s.part<FreeRating>()->StyleScore, 4);
    EXPECT_LE(s.part<FreeRating>()->StyleScore, 6);
    // Together the three checks admit only multiples of three from 54 to 87, twelve values in all;
    // 55 would pass the bounds but fail the remainder.
    EXPECT_GE(s.part<FreeRating>()->Score1, 54);
    EXPECT_LE(s.part<FreeRating>()->Score1, 87);
    EXPECT_EQ(s.part<FreeRating>()->Score1 % 3, 0);
    EXPECT_EQ(record().Scoring, s.part<FreeRating>()->Score1);
    EXPECT_EQ(stored("LevelPlayed"), levels + 1);
    EXPECT_EQ(stored("TotalFreeModeRatings"), ratings + s.part<FreeRating>()->StyleScore);
    EXPECT_EQ(stored("PopUpTrue"), c.popUp);
    EXPECT_EQ(stored("Multi-Zevevurirorar Erodidoza"), c.unlockedAfter);
    EXPECT_EQ(stored("EarnedCoins"), earned); // only a failed look adds to it
    EXPECT_FALSE(shown("FailedPanel"));
}

INSTANTIATE_TEST_SUITE_P(Cases, RatingDressedLooks, ::testing::ValuesIn(kRatingDressedLooks),
                         testing_support::NamedCases{});

TEST_F(Rating, TheFirstFreeEventShowsTheCompetitionPopUpOnlyOnce) {
    // Both passes share one set of preferences. The first finds the competition locked and leaves
    // PopUpTrue at 1, the second finds it unlocked and must put it back to 0, yet both count
    // towards LevelPlayed.
    for (int popUp : {1, 0}) {
        DressUpTovel& s = openEvent(0);
        s.call("LahngaChange", 1);
        finishLook();
        EXPECT_EQ(stored("PopUpTrue"), popUp);
        EXPECT_EQ(stored("Multi-Zevevurirorar Erodidoza"), 1);
    }
    EXPECT_EQ(stored("LevelPlayed"), 2);
}

// What is added on top of a short dress, and what it must yield: low and high bound StyleScore,
// and the star counts bound the lit stars on the card. The star bounds match half the score, as 4
// to 6 gives 2 to 3 stars and 8 or 9 gives 4 to 5.
struct Styling {
    const char* name;
    std::function<void(DressUpTovel&)> style;
    int low, high;
    bool celebrates;
    int fewestStars, mostStars;
};

// Make-up, skin tone or hair, one of them alone, lifts a look to 8 or 9. Shoes and a necklace
// leave it in the same range as the bare dress.
const Styling kRatingStylings[] = {
    {"dress only", [](DressUpTovel&) {}, 4, 6, true, 2, 3},
    {"lipstick", [](DressUpTovel& s) { s.call("LipsStickChange", 1); }, 8, 9, false, 4, 5},
    {"skin tone", [](DressUpTovel& s) { s.call("SkinToneChange", 1); }, 8, 9, false, 4, 5},
    {"blush", [](DressUpTovel& s) { s.call("BlushChange", 1); }, 8, 9, false, 4, 5},
    {"eye shade", [](DressUpTovel& s) { s.call("EyeChange", 1); }, 8, 9, false, 4, 5},
    {"hair", [](DressUpTovel& s) { s.call("HairChange", 1); }, 8, 9, false, 4, 5},
    {"shoes and a necklace",
     [](DressUpTovel& s) {
         s.call("ShoesChange", 1);
         s.call("ChangeNacklace", 1);
     },
     4, 6, true, 2, 3},
};

class RatingStylings : public Rating, public ::testing::WithParamInterface<Styling> {};

TEST_P(RatingStylings, StylingBeyondTheDressRatesEightOrNineWithoutTheCelebrationAndTheCardShowsIt) {
    const Styling& c = GetParam();
    DressUpTovel& s = openEvent(1);
    s.call("SuitChange1", 1); // a short dress counts as dressed as well
    c.style(s);
    settle();
    previewLook(); // the preview celebrates every look
    // Counted after the preview, so that only a celebration played by the rating itself shows up
    // in the difference.
    const int before = playedCount(kCelebration);
    pressDone();
    advance(1.3);
    EXPECT_GE(s.part<FreeRating>()->StyleScore, c.low);
    EXPECT_LE(s.part<FreeRating>()->StyleScore, c.high);
    EXPECT_EQ(playedCount(kCelebration) - before, c.celebrates ? 1 : 0);

    // The card shows the figures just drawn; a look that is only a dress is told what lifts it.
    const FreeRating& rating = *s.part<FreeRating>();
    ASSERT_TRUE(shown("ScoreCard"));
    EXPECT_EQ(text("ScoreCard/Score"), std::to_string(rating.StyleScore) + "/10");
    EXPECT_EQ(text("ScoreCard/Coins"), std::to_string(rating.Score1));
    int lit = 0;
    // Each lit star adds one, so lit ends between 0 and 5.
    for (int i = 0; i < 5; ++i) lit += shown("ScoreCard/Stars[" + std::to_string(i) + "]/Lit");
    EXPECT_GE(lit, c.fewestStars);
    EXPECT_LE(lit, c.mostStars);
    // A high bound below 8 marks the plain looks. The equality works both ways: a plain look's
    // comment must mention make-up, and a styled look's must not.
    EXPECT_EQ(text("ScoreCard/Comment").find("make-up") != std::string::npos, c.high < 8);
}

INSTANTIATE_TEST_SUITE_P(Cases, RatingStylings, ::testing::ValuesIn(kRatingStylings), testing_support::NamedCases{});

TEST_F(Rating, ARatedLookPraisesWithASparkleAndAVoiceLine) {
    DressUpTovel& s = openEvent(1);
    s.call("LahngaChange", 1);
    previewLook();
    const auto playedBefore = audio.played().size();
    pressDone();
    advance(1.3);
    int sparkling = 0;
    // Exactly one of the particle holders may be playing, whichever one it is.
    for (auto& holder : s.part<FreeRating>()->TaskParticles)
        sparkling += holder->getComponent<engine::ParticleSystem>()->isPlaying();
    EXPECT_EQ(sparkling, 1);
    int voices = 0;
    // Only clips played since Done are searched, and by prefix, so any one clip of the
    // appreciation group satisfies the check.
    for (auto i = playedBefore; i < audio.played().size(); ++i)
        voices += audio.played()[i].starts_with("sounds/appreciation");
    EXPECT_EQ(voices, 1);
}

// One studio stays open for both attempts. The failed Done sets the coins, and the later dressed
// Done is rated and counted while Score1, Scoring and EarnedCoins stay as they were.
TEST_F(Rating, AnUndressedLookFailsAndASecondDoneKeepsTheFirstCoins) {
    DressUpTovel& s = openEvent(0);
    s.call("LipsStickChange", 1); // make-up alone is no outfit
    finishLook();
    ASSERT_TRUE(shown("FailedPanel"));
    const int coins = s.part<FreeRating>()->Score1;
    EXPECT_GE(coins, 10);
    EXPECT_LE(coins, 17);
    EXPECT_EQ(record().Scoring, coins);
    EXPECT_EQ(stored("EarnedCoins"), coins);
    EXPECT_EQ(s.part<FreeRating>()->StyleScore, 0);
    // The keys must be absent altogether; reading them as integers could not tell a stored 0 from
    // nothing stored.
    for (auto key : {"LevelPlayed", "TotalFreeModeRatings", "PopUpTrue", "Multi-Zevevurirorar Erodidoza",
                     "RazoVavizoDressScore", "RazoVavizoDressLevelPlayed", "Tagname"})
        EXPECT_FALSE(engine.prefs().hasKey(key)) << key;

    tap("BackToStylingBtn");
    settle();
    EXPECT_FALSE(shown("FailedPanel"));
    for (auto control : {"MainGrid", "Scroller", "CoinsPanel", "Homebtn"})
        EXPECT_TRUE(shown(control)) << control;

    // The dress goes on over the lipstick from the failed attempt, which is why the second rating
    // reaches the styled range.
    s.call("LahngaChange", 1);
    settle();
    finishLook();
    EXPECT_FALSE(shown("FailedPanel"));
    EXPECT_EQ(s.part<FreeRating>()->Score1, coins);
    EXPECT_EQ(record().Scoring, coins);
    EXPECT_GE(s.part<FreeRating>()->StyleScore, 8); // the lipstick is still on
    EXPECT_EQ(stored("EarnedCoins"), coins);
    EXPECT_EQ(stored("LevelPlayed"), 1);
    EXPECT_EQ(stored("TotalFreeModeRatings"), s.part<FreeRating>()->StyleScore);
    EXPECT_EQ(stored("RazoVavizoDressLevelPlayed"), 1);
}

TEST_F(Rating, TheSecondRatedLookReplacesTheBestScoreAndLaterOnesOnlyRaiseIt) {
    // Styled looks score 8 or 9 and plain ones 4 to 6, so the second look is always the lower.
    struct Look {
        bool styled;
    } const looks[] = {{true}, {false}, {false}, {true}};
    int previousBest = 0;
    for (int i = 0; i < static_cast<int>(std::size(looks)); ++i) {
        SCOPED_TRACE("look " + std::to_string(i + 1));
        // The studio is reopened for each look, and the stored best score is what carries over. A
        // hairstyle left on from a styled look would spoil the plain one after it.
        DressUpTovel& s = openEvent(1);
        s.call("LahngaChange", 1);
        if (looks[i].styled)
            s.call("HairChange", 1);
        settle();
        finishLook();
        // With scores of 8, 5, 4 and 9 the stored value runs 8, 5, 5, 9: the second look
        // overwrites the best, the third is too low to change it and the fourth raises it.
        const int expected = i == 1 ? s.part<FreeRating>()->StyleScore : std::max(previousBest, s.part<FreeRating>()->StyleScore);
        EXPECT_EQ(stored("RazoVavizoDressScore"), expected);
        if (i == 1) {
            EXPECT_LT(stored("RazoVavizoDressScore"), previousBest);
        }
        previousBest = stored("RazoVavizoDressScore");
    }
}

// The number of rated looks and the rank before one more rating, with the rank stored and the
// studio's Tag expected after it.
struct RankStep {
    int ratedBefore;
    const char* rankBefore; // null: none stored
    const char* rankAfter;
    const char* tag; // what the studio keeps; empty when the rank stays
};

// The next rank follows from the stored one while fewer than seven looks were rated: Mature with
// three rated becomes Adult, and Master with two rated starts again at Immature. From seven on the
// rank stays, so Young with twelve rated remains Young.
const RankStep kRatingRankSteps[] = {
    {0, nullptr, "Immature", "Immature"},  {1, "Immature", "Young", "Young"},
    {3, "Mature", "Adult", "Adult"},       {6, "Expert", "Master", "Master"},
    {2, "Master", "Immature", "Immature"}, // the competition already carried it to the top
    {7, "Master", "Master", ""},           {12, "Young", "Young", ""},
};

class RatingRankSteps : public Rating, public ::testing::WithParamInterface<RankStep> {};

TEST_P(RatingRankSteps, TheFirstSevenRatedLooksClimbTheRankLadder) {
    const RankStep& c = GetParam();
    engine.prefs().setInt("RazoVavizoDressLevelPlayed", c.ratedBefore);
    // With a null rank the key is left unset, which is how a new player starts, rather than stored
    // as empty text.
    if (c.rankBefore) engine.prefs().setString("Tagname", c.rankBefore);
    DressUpTovel& s = openEvent(3);
    s.call("LahngaChange", 1);
    finishLook();
    EXPECT_EQ(stored("RazoVavizoDressLevelPlayed"), c.ratedBefore + 1);
    EXPECT_EQ(engine.prefs().getString("Tagname"), c.rankAfter);
    EXPECT_EQ(s.Tag, c.tag);
}

// The count alone names each case, so a new row needs a ratedBefore that no other row has.
INSTANTIATE_TEST_SUITE_P(Cases, RatingRankSteps, ::testing::ValuesIn(kRatingRankSteps),
                         [](const auto& info) { return "RatedBefore" + std::to_string(info.param.ratedBefore); });

} // namespace
} // namespace competition_test
