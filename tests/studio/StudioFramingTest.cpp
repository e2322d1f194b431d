/*
 * Selects categories in an open studio and checks where the backdrop Bg3 and the model come to
 * rest, which strip and tab are lit, and what happens to the sparkle, the sounds and leftover
 * previews. Selections go in through MainSelectionButton or by tapping the bar, and settle()
 * follows wherever a resting place is read, because the framings are animated. The shared state in
 * record() and the static ForLoop() decides some results. Values that the studio's start resets
 * are therefore set after open(), while isAfterHairs can be cleared before it.
 */
#include <set>
#include <string>

#include "studio/StudioFixture.h"

namespace studio_test {
namespace {

using StudioFraming = StudioTest;

// Builds the lookup name of one element, so indexed("MainGridGlows", 3) gives "MainGridGlows[3]",
// the form that shown, object and tap take.
std::string indexed(const char* name, int i) { return std::string(name) + "[" + std::to_string(i) + "]"; }

struct FramingCase {
    int category;
    Shot backdrop;
    Shot model;
    // Whether Bg3's Image component is still enabled once the move has ended; in the table below
    // that is expected for category 3 alone.
    bool backdropPicture;
};

// Every category number from the opening full-figure view: accessory close-ups zoom the backdrop,
// face and upper body zoom the model, numbers without a framing leave both where they are.
const FramingCase kFramings[] = {
    {0, kWideBackdrop, kFullFigure, false},   {1, kWideBackdrop, kFullFigure, false},
    {2, kWideBackdrop, kFullFigure, false},   {3, kFeetBackdrop, kFullFigure, true},
    {4, kWideBackdrop, kFullFigure, false},   {5, kWideBackdrop, kFullFigure, false},
    {6, kHandsBackdrop, kFullFigure, false},  {7, kBagBackdrop, kFullFigure, false},
    {8, kWideBackdrop, kFullFigure, false},   {9, kWideBackdrop, kFace, false},
    {10, kWideBackdrop, kFace, false},        {11, kWideBackdrop, kFace, false},
    {12, kWideBackdrop, kFace, false},        {13, kWideBackdrop, kFace, false},
    {14, kWideBackdrop, kFace, false},        {15, kWideBackdrop, kFace, false},
    {16, kWideBackdrop, kFace, false},        {17, kWideBackdrop, kUpperBody, false},
    {18, kWideBackdrop, kUpperBody, false},   {19, kWideBackdrop, kUpperBody, false},
    {20, kWideBackdrop, kUpperBody, false},   {21, kWideBackdrop, kFace, false},
    {22, kWideBackdrop, kUpperBody, false},   {23, kWideBackdrop, kFullFigure, false},
    {24, kWideBackdrop, kFullFigure, false},  {25, kWideBackdrop, kFullFigure, false},
    {26, kWideBackdrop, kFullFigure, false},  {27, kWideBackdrop, kUpperBody, false},
};

// Names a case after its category number.
struct CategoryNames {
    // A template so that one functor names both FramingCase and CloseUpSparkle, or any other case
    // with an integer category. GoogleTest needs unique names within a suite, so a table using it
    // must not list a category twice, and a negative category would give a name it rejects.
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return "Category" + std::to_string(info.param.category);
    }
};

class StudioFramings : public StudioFraming, public ::testing::WithParamInterface<FramingCase> {};

TEST_P(StudioFramings, EveryCategoryFramesItsPartAndShowsItsOwnStrip) {
    const FramingCase& c = GetParam();
    record().isAfterHairs = false; // a cross-scene flag: an earlier round's hair zoom would carry over
    DressUpTovel& s = open();
    // Turned on by hand so that the later check proves the selection switches the animator off;
    // otherwise it could pass because the animator was off already.
    modelAnimator().setEnabled(true);

    // Called directly, so make-up numbers such as 9 also run from the dress half with no switchObj
    // press. That is why 9 keeps kWideBackdrop here, while the switch itself ends on
    // kMakeUpBackdrop.
    s.MainSelectionButton(c.category);
    settle();

    EXPECT_TRUE(isAt(object("Bg3"), c.backdrop));
    EXPECT_TRUE(isAt(object("character"), c.model));
    EXPECT_EQ(image("Bg3").enabled(), c.backdropPicture);
    EXPECT_FALSE(modelAnimator().enabled());
    EXPECT_EQ(record().SelectedState, c.category);
    // Goes through every strip and tab, not just the chosen one, so a previous selection left lit
    // fails too. For category 3, index 3 must be shown with the selected sprite and the other
    // indices hidden with the unselected one.
    for (int n = 0; n < studio::kCategoryCount; ++n) {
        bool selected = n == c.category;
        EXPECT_EQ(shown(indexed("AllSubScrollers", n)), selected) << "strip " << n;
        auto& tab = object(indexed("MainGridGlows", n));
        EXPECT_EQ(tab.getComponent<engine::Image>()->sprite,
                  selected ? s.SelectedMainGridBtns : s.UnSelectedMainGridBtns)
            << "button " << n;
        // The tint is read from the tab's first child, so that child must exist and carry an
        // Image; reordering a tab's children would break this check.
        EXPECT_EQ(tab.child(0)->getComponent<engine::Image>()->color,
                  selected ? engine::Color::white() : engine::Color::black())
            << "button " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Categories, StudioFramings, ::testing::ValuesIn(kFramings), CategoryNames{});

// Takes the route a player takes. Category 6 is tapped after switchObj because it belongs to the
// make-up half, and the backdrop has to get from the feet close-up to the hands without keeping
// anything of the first zoom.
TEST_F(StudioFraming, TappingTheBarFramesLikeTheCategoryItNames) {
    open();
    tap("MainGridGlows[3]");
    settle();
    EXPECT_TRUE(isAt(object("Bg3"), kFeetBackdrop));

    tap("switchObj");
    settle();
    tap("MainGridGlows[6]");
    settle();
    EXPECT_TRUE(isAt(object("Bg3"), kHandsBackdrop));
    EXPECT_EQ(record().SelectedState, 6);
}

// The memory of the zoom is record().isAfterHairs: selecting 17 sets it, and while it is set the
// hair categories leave the model where it is. SwitchMaingrid clears it, so 19 zooms to the upper
// body again.
TEST_F(StudioFraming, HairZoomsInOnceUntilTheMakeUpHalfIsOpened) {
    DressUpTovel& s = open();
    s.MainSelectionButton(17);
    settle();
    EXPECT_TRUE(isAt(object("character"), kUpperBody));
    EXPECT_TRUE(record().isAfterHairs);

    // Moves to the face first, so that staying put (scale 6.6) can be told apart from a fresh zoom
    // to the upper body (scale 2.87).
    s.MainSelectionButton(9);
    settle();
    for (int hair : {17, 18, 20}) {
        s.MainSelectionButton(hair);
        settle();
        EXPECT_TRUE(isAt(object("character"), kFace)) << "hair category " << hair;
    }

    s.SwitchMaingrid();
    settle();
    EXPECT_FALSE(record().isAfterHairs);
    s.MainSelectionButton(19);
    settle();
    EXPECT_TRUE(isAt(object("character"), kUpperBody));
}

// The sparkle counter before a full-figure selection, its value afterwards, and whether the "loop"
// object is then shown.
struct FullFigureSparkle {
    int forLoop;
    int after;
    bool sparkling;
};

// Counts 1 and 2 both end at 2 with the sparkle on, while 0 and 3 stay as they are with it off.
// The switch to the make-up half leaves the counter at 3, so a plain full-figure selection does
// not undo that.
const FullFigureSparkle kFullFigureSparkles[] = {{0, 0, false}, {1, 2, true}, {2, 2, true}, {3, 3, false}};

class StudioFullFigureSparkles : public StudioFraming, public ::testing::WithParamInterface<FullFigureSparkle> {};

TEST_P(StudioFullFigureSparkles, TheFullFigureBringsBackTheSparkleOnlyOnceADressIsOn) {
    const FullFigureSparkle& c = GetParam();
    DressUpTovel& s = open();
    // Set after open(), because the studio's start puts the counter back to 0.
    DressUpTovel::ForLoop() = c.forLoop;
    s.MainSelectionButton(8);
    // Read with no frame in between: the counter and the sparkle have to change within the call
    // itself, not at the end of a move.
    EXPECT_EQ(DressUpTovel::ForLoop(), c.after) << "from " << c.forLoop;
    EXPECT_EQ(shown("loop"), c.sparkling) << "from " << c.forLoop;
}

INSTANTIATE_TEST_SUITE_P(Counts, StudioFullFigureSparkles, ::testing::ValuesIn(kFullFigureSparkles),
                         [](const auto& info) { return "FromCount" + std::to_string(info.param.forLoop); });

struct CloseUpSparkle {
    int category;
    bool sparkling;
};

const CloseUpSparkle kCloseUpSparkles[] = {{3, false}, {6, false}, {7, false}, {9, true}, {22, true}};

class StudioCloseUpSparkles : public StudioFraming, public ::testing::WithParamInterface<CloseUpSparkle> {};

TEST_P(StudioCloseUpSparkles, CloseUpsOfAccessoriesHideTheSparkleButFaceCloseUpsKeepIt) {
    const CloseUpSparkle& c = GetParam();
    DressUpTovel& s = open();
    DressUpTovel::ForLoop() = 1;
    // A full-figure selection with the count at 1 comes first, to bring the sparkle up before the
    // close-up is chosen; without it there would be nothing for the close-up to hide.
    s.MainSelectionButton(0);
    s.MainSelectionButton(c.category);
    EXPECT_EQ(shown("loop"), c.sparkling) << "category " << c.category;
}

INSTANTIATE_TEST_SUITE_P(Categories, StudioCloseUpSparkles, ::testing::ValuesIn(kCloseUpSparkles), CategoryNames{});

// The picture has to stay on while the backdrop zooms out and go off at the end of the move, so it
// is read once after a single frame and once after settling. Starting from category 3 matters, as
// that framing leaves the picture on.
TEST_F(StudioFraming, TheBackdropPictureGoesOffWhenTheFullFigureHasLanded) {
    DressUpTovel& s = open();
    s.MainSelectionButton(3);
    settle();
    ASSERT_TRUE(image("Bg3").enabled());

    s.MainSelectionButton(0);
    frames(1);
    EXPECT_TRUE(image("Bg3").enabled()) << "still zooming out";
    settle();
    EXPECT_FALSE(image("Bg3").enabled());
}

class StudioNumbersOffTheBar : public StudioFraming, public ::testing::WithParamInterface<int> {};

// The framing table runs from 0 to 27, so -1 and 28 sit just outside either end and 40 lies well
// beyond.
TEST_P(StudioNumbersOffTheBar, ANumberWithoutButtonOrStripSelectsNothing) {
    const int number = GetParam();
    DressUpTovel& s = open();
    // Starts from category 3 rather than the opening 0, so that falling back to the opening view
    // would show up as a change.
    s.MainSelectionButton(3);
    settle();
    s.MainSelectionButton(number);
    settle();
    EXPECT_EQ(record().SelectedState, 3) << number;
    EXPECT_TRUE(shown("AllSubScrollers[3]")) << number;
    EXPECT_TRUE(isAt(object("Bg3"), kFeetBackdrop)) << number;
}

// GoogleTest allows letters, digits and underscores in these names, so -1 cannot keep its minus
// sign. A second negative number would get the same name and clash.
INSTANTIATE_TEST_SUITE_P(Numbers, StudioNumbersOffTheBar, ::testing::Values(-1, 28, 40), [](const auto& info) {
    return info.param < 0 ? std::string("Negative") : std::to_string(info.param);
});

TEST_F(StudioFraming, SelectingReadiesTheBarAndClosesWhatThePreviousCategoryLeftOpen) {
    open();
    object("submitBtn").localScale = {0.5f, 0.5f, 1}; // shrunk, as a locked item's preview leaves it
    object("ItemsUnlockPanleOnCoins").setActive(true);
    object("ItemsUnlockPanleOnVedioBtn").setActive(true);
    // Selecting hair has to turn this flag back on, although the button belongs to another
    // category.
    image("blushBtn[2]").raycastTarget = false;

    tap("MainGridGlows[17]");
    settle();

    // Compares scale as well as position, so a button still at 0.5 fails even if it stands in the
    // right place.
    EXPECT_TRUE(isAt(object("submitBtn"), {420, -190, 1}));
    EXPECT_FALSE(shown("ItemsUnlockPanleOnCoins"));
    EXPECT_FALSE(shown("ItemsUnlockPanleOnVedioBtn"));
    EXPECT_TRUE(image("blushBtn[2]").raycastTarget);
    EXPECT_TRUE(shown("Scroller"));
}

TEST_F(StudioFraming, WithNoHubShownALeftOpenPreviewEndsAtTheNextSelection) {
    DressUpTovel& s = open();
    // Set after open(), since both enabling and starting a studio clear this flag.
    record().isLockedClicked = true; // a locked item on preview, its unlock offer left open
    s.MainSelectionButton(1);
    EXPECT_FALSE(record().isLockedClicked);
}

TEST_F(StudioFraming, EveryCategoryPressPlaysOneOfTheFourClicks) {
    DressUpTovel& s = open();
    std::size_t before = audio.played().size();
    // Even presses choose 8 and odd ones 0, both full-figure views, so the category changes each
    // time while the framing stays the same.
    for (int press = 0; press < 40; ++press) s.MainSelectionButton(press % 2 ? 0 : 8);
    // Copies just the sounds added since the count was taken, leaving out those played while
    // opening. Set equality asks for all four clicks and nothing else; if they were picked evenly
    // at random, 40 presses would miss a given one about once in 100,000 runs (0.75 to the power
    // 40).
    std::set<std::string> clicks(audio.played().begin() + static_cast<long>(before), audio.played().end());
    EXPECT_EQ(audio.played().size() - before, 40u);
    EXPECT_EQ(clicks, (std::set<std::string>{"sounds/click1", "sounds/click2", "sounds/click3", "sounds/click4"}));
}

} // namespace
} // namespace studio_test
