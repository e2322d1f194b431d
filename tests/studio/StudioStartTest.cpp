/*
 * Follows a studio from the moment its scene becomes active through its first half minute.
 * Enabling clears the outfit record at once, the first frame runs the start and resets the round,
 * and the controls come up after the description has closed. Many tests use enable() instead of
 * open() to get in between those steps and spoil values before the next one runs. The time steps
 * are chosen to fall just before and just after a change, so altering a delay in the studio means
 * altering them too.
 */
#include <string>

#include "competition/results/ResultsBoard.h"
#include "competition/round/Round.h"
#include "competition/versus/VersusScreen.h"
#include "engine/PrefStore.h"
#include "studio/StudioFixture.h"
#include "studio/wardrobe/Wardrobe.h"
#include "studio/painting/Painting.h"

namespace studio_test {
namespace {

using StudioStart = StudioTest;

// An empty slot is -1, since 0 is a usable index. The earring number is left out of the list
// because enabling must keep it.
TEST_F(StudioStart, EnablingEmptiesEveryOutfitSlotButTheEarrings) {
    auto& r = record();
    // Pointers to the fields let one list serve both to fill the slots and to check them, so a
    // slot added here is covered on both sides.
    int* numbers[] = {&r.BagNo, &r.lahngaNo, &r.suitNo, &r.shoesNo, &r.BangelNo, &r.BgNo, &r.skinNo,
                      &r.blushNo, &r.lanzNo, &r.lipsNo, &r.hairNo, &r.EyeShadeNo, &r.nacklaceNo, &r.eyeBrowNo,
                      &r.eyelashesNo, &r.eyeLinerNo, &r.sideitemNo, &r.maskno, &r.sideitem2No};
    for (int* number : numbers) *number = 4;
    r.EaringNo = 3;
    r.isLockedClicked = true;
    DressUpTovel::ForLoop() = 2;

    // No frame runs after this, so everything checked below has to happen on enabling and cannot
    // be left to the start.
    enable(StudioMode::FreeDress);

    for (int* number : numbers) EXPECT_EQ(*number, -1);
    EXPECT_EQ(r.EaringNo, 3);
    EXPECT_FALSE(r.isLockedClicked);
    EXPECT_EQ(DressUpTovel::ForLoop(), 0);
}

TEST_F(StudioStart, StartingResetsTheRoundWhateverTheSceneLeftBehind) {
    enable(StudioMode::FreeDress);
    // Values a previous round or the scene data could leave; start must not trust any of them.
    DressUpTovel& s = studio();
    s.adRhythm->StaticAdCounter = 2;
    s.adRhythm->StaticAdConterSubGrids = 1;
    DressUpTovel::ForLoop() = 3;
    Wardrobe::side2() = 2;
    s.DressGridCheck = false;
    s.painting().pointer = true;
    // The worn flags are spoiled and checked through the same list, so a new flag needs adding in
    // this one place.
    bool* worn[] = {&s.wardrobe().LahngaCheck, &s.wardrobe().SuitCheck, &s.wardrobe().ShoesCheck, &s.wardrobe().BangelsCheck, &s.wardrobe().BagCheck, &s.wardrobe().BgCheck,
                    &s.wardrobe().SkinCheck, &s.wardrobe().BlushCheck, &s.wardrobe().eyeBrowCheck, &s.wardrobe().eyeLashesCheck, &s.wardrobe().EyeLinerCheck,
                    &s.wardrobe().EyeShadecheck, &s.wardrobe().lanzCheck, &s.wardrobe().LipsCheck, &s.wardrobe().haircheck, &s.wardrobe().EaringCheck, &s.wardrobe().nacklaceCheck,
                    &s.wardrobe().SideItemCheck, &s.wardrobe().SideItem2Check, &s.wardrobe().MaskCheck};
    for (bool* flag : worn) *flag = true;
    s.part<Round>()->AlreadyGetTime = s.part<Round>()->SubmitTrue = s.part<ResultsBoard>()->winingtrue = s.part<ResultsBoard>()->Winner = s.part<Round>()->TimesUpPanelShow = true;
    // These three go the other way: the start must turn them on, so they are spoiled with false.
    s.part<ResultsBoard>()->GamePlay = s.part<Round>()->Undressed = s.part<Round>()->GamePlayed = false;
    s.part<VersusScreen>()->gameplaycount = 1;
    s.TimeStart = true;
    s.adRhythm->FortySecondBool = true;
    record().isLockedClicked = true;
    record().SubmitIsTrue = true;
    record().PopOnHandler = false;
    record().Scoring = 40;
    // Set after enabling and still 2 at the end, which shows that the start spares the earrings
    // just as enabling does.
    record().EaringNo = 2;

    // One frame is enough to run the start, which enabling alone does not do.
    frames(1);

    // The static pointer is filled in by the start, so other code can reach the studio through it
    // from the first frame on.
    EXPECT_EQ(DressUpTovel::instance, &s);
    EXPECT_EQ(s.adRhythm->StaticAdCounter, 0);
    EXPECT_EQ(s.adRhythm->StaticAdConterSubGrids, 0);
    EXPECT_EQ(DressUpTovel::ForLoop(), 0);
    EXPECT_EQ(Wardrobe::side2(), 0);
    EXPECT_TRUE(s.DressGridCheck);
    EXPECT_FALSE(s.painting().pointer);
    for (bool* flag : worn) EXPECT_FALSE(*flag);
    EXPECT_FALSE(s.part<Round>()->AlreadyGetTime || s.part<Round>()->SubmitTrue || s.part<ResultsBoard>()->winingtrue || s.part<ResultsBoard>()->Winner || s.part<Round>()->TimesUpPanelShow);
    EXPECT_TRUE(s.part<ResultsBoard>()->GamePlay && s.part<Round>()->Undressed && s.part<Round>()->GamePlayed);
    EXPECT_EQ(s.part<VersusScreen>()->gameplaycount, 1) << "reset, then counted by the free-mode card's auto-close";
    EXPECT_FALSE(s.TimeStart);
    EXPECT_FALSE(s.adRhythm->FortySecondBool);
    EXPECT_FALSE(record().isLockedClicked);
    EXPECT_FALSE(record().SubmitIsTrue);
    EXPECT_TRUE(record().PopOnHandler);
    EXPECT_EQ(record().Scoring, 0);
    EXPECT_EQ(record().EaringNo, 2);
    EXPECT_EQ(record().lahngaNo, -1);
    EXPECT_FALSE(shown("loadingAdText"));
    EXPECT_FALSE(shown("loadIngTextBg"));
}

TEST_F(StudioStart, TheModelAppearsFirstAndTheControlsOnceTheDescriptionHasClosed) {
    enable(StudioMode::FreeDress);
    EXPECT_FALSE(shown("character"));
    EXPECT_TRUE(shown("loop")); // the intro sparkle

    // Stops in the short gap after the card has closed, when the model is up but the controls are
    // not. They must appear within the next 0.1 s, so between 3.07 and 3.17 s after enabling.
    advance(3.07); // the description card closes itself after 3 s
    EXPECT_TRUE(shown("character"));
    EXPECT_FALSE(shown("loop"));
    for (auto* control : {"MainGrid", "CoinsPanel", "Homebtn", "Scroller"}) EXPECT_FALSE(shown(control)) << control;

    advance(0.1);
    for (auto* control : {"MainGrid", "CoinsPanel", "Homebtn", "Scroller", "AllSubScrollers[0]", "DressItem"})
        EXPECT_TRUE(shown(control)) << control;
    EXPECT_FALSE(shown("MakeUpItems"));
    EXPECT_EQ(record().SelectedState, 0);

    settle();
    EXPECT_TRUE(isAt(object("Bg3"), kWideBackdrop));
    EXPECT_TRUE(isAt(object("character"), kFullFigure));
    EXPECT_TRUE(isAt(object("submitBtn"), {420, -190, 1}));
}

// The half is read when the controls open, not when the studio starts: with Makeupcheck false they
// open on category 0, with true on 9.
TEST_F(StudioStart, ControlsOpenOnTheHalfThatIsCurrent) {
    struct Case {
        bool makeUp;
        int category;
    };
    for (Case c : {Case{false, 0}, Case{true, 9}}) {
        // The scene is activated anew for each case, so the second one goes through the whole
        // opening again.
        enable(StudioMode::FreeDress);
        advance(3.07);
        // Has to be set inside the gap before the controls appear; any later and the opening
        // category would already be chosen.
        studio().Makeupcheck = c.makeUp;
        advance(0.1);
        EXPECT_EQ(record().SelectedState, c.category) << "make-up half current: " << c.makeUp;
        EXPECT_TRUE(shown("AllSubScrollers[" + std::to_string(c.category) + "]"));
    }
}

TEST_F(StudioStart, TheRoundClocksStartWithTheControlsOnlyInTheCompetition) {
    struct Case {
        StudioMode studio;
        // Whether TimeStart should still be set once the controls are up; false means the start of
        // the clocks has used it.
        bool clocksPending;
    };
    // A pending start is used up exactly when the competition shows its controls.
    for (Case c : {Case{StudioMode::Competition, false}, Case{StudioMode::FreeDress, true}}) {
        enable(c.studio);
        frames(1);
        // Set after the first frame, because the start itself clears this flag.
        studio().TimeStart = true;
        // Closes the description by hand in both studios, so neither case waits for the 3 s
        // auto-close and 0.15 s is enough for the controls to come up.
        studio().part<VersusScreen>()->DescriptionCross();
        advance(0.15);
        EXPECT_EQ(studio().TimeStart, c.clocksPending) << studioSceneName(c.studio);
    }
}

TEST_F(StudioStart, TheCoinCountShowsAtLeastTwoDigitsEveryFrame) {
    open();
    struct Case {
        int coins;
        const char* shown;
    };
    // Padding counts digits and not characters: 5 becomes "05" and -3 becomes "-03" with its sign
    // in front, while 120 is left as it is.
    for (Case c : {Case{5, "05"}, Case{0, "00"}, Case{120, "120"}, Case{7, "07"}, Case{-3, "-03"}}) {
        engine.prefs().setInt("TotalCoins", c.coins);
        // A single frame must be enough for the text to follow the stored number, with no call to
        // refresh it.
        frames(1);
        EXPECT_EQ(object("CoinsAre").getComponent<engine::Text>()->text, c.shown) << c.coins;
    }
}

// The flag has to turn on between 29.5 and 32.5 s after enabling, which leaves some slack above
// the 30 s.
TEST_F(StudioStart, InterstitialsStayAwayForTheFirstThirtySeconds) {
    enable(StudioMode::FreeDress);
    advance(29.5);
    EXPECT_FALSE(studio().adRhythm->FortySecondBool);
    advance(3);
    EXPECT_TRUE(studio().adRhythm->FortySecondBool);
}

TEST_F(StudioStart, TheStudioIsNoLongerReachableOnceItsSceneHasGone) {
    open(StudioMode::FreeDress);
    ASSERT_EQ(DressUpTovel::instance, &studio());
    // No frame follows, as the next studio would set the pointer when it starts. Null here shows
    // that the old studio cleared it on leaving, so code running between two studios finds no
    // stale one.
    enable(StudioMode::FreePaint); // the next studio has not started yet
    EXPECT_EQ(DressUpTovel::instance, nullptr);
}

} // namespace
} // namespace studio_test
