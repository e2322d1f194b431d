/*
 * Moves the studio between its dress half and its make-up half by each of its buttons and checks
 * that panels, flags, category, framing and sparkle end up as expected. The current half shows in
 * the DressItem and MakeUpItems panels, in DressGridCheck and Makeupcheck, and indirectly in
 * SwitchCount. These do not change together on every route, so the tests check them separately.
 * Tests spoil a value beforehand where an unchanged one would prove nothing, and settle before
 * reading places.
 */
#include <string>

#include "studio/StudioFixture.h"

namespace studio_test {
namespace {

using StudioHalves = StudioTest;

TEST_F(StudioHalves, TheSwitchOpensTheMakeUpHalfOnTheFace) {
    DressUpTovel& s = open();
    DressUpTovel::ForLoop() = 1;
    record().isAfterHairs = true;
    // A size given by hand, so the width and height checks below show that the button takes its
    // size from the new sprite.
    object("switchObj").size = {40, 40};

    tap("switchObj");
    settle();

    EXPECT_EQ(s.SwitchCount, 1);
    EXPECT_TRUE(shown("MakeUpItems"));
    EXPECT_FALSE(shown("DressItem"));
    EXPECT_TRUE(s.Makeupcheck);
    EXPECT_FALSE(s.DressGridCheck);
    // The half opens on category 9, but with the backdrop at scale 1.26524, not the 1.46524 that
    // selecting 9 directly leaves.
    EXPECT_EQ(record().SelectedState, 9);
    EXPECT_FALSE(record().isAfterHairs);
    EXPECT_TRUE(isAt(object("Bg3"), kMakeUpBackdrop));
    EXPECT_TRUE(isAt(object("character"), kFace));
    EXPECT_FALSE(image("Bg3").enabled());
    // The count goes from 1 to 3 while the make-up half is open, which keeps the sparkle off; the
    // way back turns 3 into 1 again.
    EXPECT_EQ(DressUpTovel::ForLoop(), 3);
    EXPECT_FALSE(shown("loop"));
    EXPECT_EQ(image("switchObj").sprite, s.switching[0]);
    EXPECT_EQ(object("switchObj").size.x, static_cast<float>(s.switching[0]->width()));
    EXPECT_EQ(object("switchObj").size.y, static_cast<float>(s.switching[0]->height()));
}

TEST_F(StudioHalves, SwitchingTwiceFromTheDressHalfReturnsToTheFullFigure) {
    DressUpTovel& s = open();
    tap("switchObj");
    settle();
    tap("switchObj");
    settle();

    // The first press took the count from 0 to 1 and the second brings it back to 0, so a round
    // trip leaves the count as it began.
    EXPECT_EQ(s.SwitchCount, 0);
    EXPECT_TRUE(isAt(object("character"), kFullFigure));
    EXPECT_TRUE(isAt(object("Bg3"), kWideBackdrop));
    EXPECT_TRUE(shown("DressItem"));
    EXPECT_FALSE(shown("MakeUpItems"));
    EXPECT_TRUE(s.DressGridCheck);
    EXPECT_FALSE(s.Makeupcheck);
    EXPECT_EQ(record().SelectedState, 0);
    EXPECT_EQ(image("switchObj").sprite, s.switching[1]);
}

TEST_F(StudioHalves, TheSparkleComesBackWhenTheModelIsBackInFullFigure) {
    DressUpTovel& s = open();
    DressUpTovel::ForLoop() = 1; // a dress is on
    s.SwitchMaingrid();
    settle();
    s.SwitchMaingrid();
    // Short enough to land in the middle of the zoom back. The count must still be 3 here, because
    // the sparkle may return when the model has landed and not before.
    advance(0.3);
    EXPECT_EQ(DressUpTovel::ForLoop(), 3) << "still zooming out";
    EXPECT_FALSE(shown("loop"));
    settle();
    EXPECT_EQ(DressUpTovel::ForLoop(), 1);
    EXPECT_TRUE(shown("loop"));
}

// AccessoriesBtnClicked leaves SwitchCount at 2, outside the 0 and 1 of ordinary switching. The
// next press goes on to 3 and stays on the make-up half with category 7 instead of returning to
// the dresses.
TEST_F(StudioHalves, AfterAccessoriesTheNextSwitchPressKeepsBothHalves) {
    DressUpTovel& s = open();
    s.AccessoriesBtnClicked();
    settle();
    EXPECT_EQ(s.SwitchCount, 2);
    EXPECT_EQ(record().SelectedState, 7);
    // Both this flag and the animator are set opposite to what the press should leave, so the
    // checks at the end cannot pass on their old values.
    image("eyeShadsBtn[1]").raycastTarget = false;
    modelAnimator().setEnabled(true);

    tap("switchObj");
    settle();

    EXPECT_EQ(s.SwitchCount, 3);
    EXPECT_TRUE(shown("MakeUpItems"));
    EXPECT_FALSE(shown("DressItem"));
    EXPECT_TRUE(s.Makeupcheck);
    EXPECT_FALSE(s.DressGridCheck);
    EXPECT_EQ(record().SelectedState, 7);
    EXPECT_TRUE(shown("MainGrid"));
    EXPECT_TRUE(image("eyeShadsBtn[1]").raycastTarget);
    EXPECT_FALSE(modelAnimator().enabled());
}

// One button press in a freshly opened paint studio: the order chosen beforehand, the button, and
// the half, category, count and shots expected. With order 0 the make-up half comes first, with
// order 1 the dress half.
struct PaintCase {
    int whichGamePlay;
    const char* button;
    bool makeUpHalf;
    int category;
    int switchCount;
    Shot backdrop;
    Shot model;
};

// The paint studio opens the half the player chose to do first and then goes on to the other.
const PaintCase kPaintOrder[] = {
    {0, "PaintFirstBtn", true, 9, 1, kMakeUpBackdrop, kFace},
    {1, "PaintFirstBtn", false, 17, 0, kWideBackdrop, kUpperBody},
    {0, "NextBtn", false, 17, 1, kWideBackdrop, kUpperBody},
    {1, "NextBtn", true, 7, 0, kBagBackdrop, kFullFigure},
};

class StudioPaintOrders : public StudioHalves, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(StudioPaintOrders, ThePaintStudioFollowsTheChosenOrder) {
    const PaintCase& c = GetParam();
    record().WhichGamePlay = c.whichGamePlay;
    // Two of the rows expect hair category 17 to zoom to the upper body, which it does not do
    // while this flag is still set.
    record().isAfterHairs = false;
    DressUpTovel& s = open(StudioMode::FreePaint);

    // Each case presses a single button, so the NextBtn rows do not depend on PaintFirstBtn having
    // been pressed before.
    tap(c.button);
    settle();

    EXPECT_EQ(shown("MakeUpItems"), c.makeUpHalf);
    EXPECT_EQ(shown("DressItem"), !c.makeUpHalf);
    EXPECT_EQ(s.Makeupcheck, c.makeUpHalf);
    EXPECT_EQ(s.DressGridCheck, !c.makeUpHalf);
    EXPECT_EQ(record().SelectedState, c.category);
    EXPECT_EQ(s.SwitchCount, c.switchCount);
    EXPECT_TRUE(isAt(object("Bg3"), c.backdrop));
    EXPECT_TRUE(isAt(object("character"), c.model));
}

// The button name alone appears twice in the table, so the order is added to keep names unique, as
// in "PaintFirstBtnWithOrder0".
INSTANTIATE_TEST_SUITE_P(Orders, StudioPaintOrders, ::testing::ValuesIn(kPaintOrder), [](const auto& info) {
    return std::string(info.param.button) + "WithOrder" + std::to_string(info.param.whichGamePlay);
});

// With an order of 2 both buttons must do nothing, so the studio keeps its opening state: dress
// half, category 0, count 0 and full figure.
TEST_F(StudioHalves, AnOrderOutsideTheTwoChoicesLeavesTheStudioAsItIs) {
    record().WhichGamePlay = 2;
    DressUpTovel& s = open(StudioMode::FreePaint);
    tap("PaintFirstBtn");
    tap("NextBtn");
    settle();
    EXPECT_TRUE(shown("DressItem"));
    EXPECT_FALSE(shown("MakeUpItems"));
    EXPECT_EQ(record().SelectedState, 0);
    EXPECT_EQ(s.SwitchCount, 0);
    EXPECT_TRUE(isAt(object("character"), kFullFigure));
}

TEST_F(StudioHalves, TheDressButtonReturnsToTheDressHalf) {
    DressUpTovel& s = open();
    s.SwitchMaingrid();
    settle();
    s.DressItemBtnClicked();
    settle();
    EXPECT_TRUE(shown("DressItem"));
    EXPECT_FALSE(shown("MakeUpItems"));
    EXPECT_TRUE(s.DressGridCheck);
    EXPECT_FALSE(s.Makeupcheck);
    EXPECT_EQ(record().SelectedState, 0);
    // The dress button goes back without touching the count, so it stays at the 1 left by
    // SwitchMaingrid, where a second switch press would have made it 0.
    EXPECT_EQ(s.SwitchCount, 1);
    EXPECT_TRUE(isAt(object("Bg3"), kWideBackdrop));
}

// Shows the make-up panel and zooms in, but leaves the dress panel, both flags, the count and the
// category alone. Code that asks which half is current still gets the dress half after this press.
TEST_F(StudioHalves, TheMakeUpButtonOnlyZoomsOntoTheFace) {
    DressUpTovel& s = open();
    s.MakeUpItemBtnClicked();
    settle();
    EXPECT_TRUE(shown("MakeUpItems"));
    EXPECT_TRUE(shown("DressItem"));
    EXPECT_TRUE(s.DressGridCheck);
    EXPECT_FALSE(s.Makeupcheck);
    EXPECT_EQ(s.SwitchCount, 0);
    EXPECT_EQ(record().SelectedState, 0);
    EXPECT_EQ(modelAnimator().currentState(), "CharFaceZoom");
    EXPECT_TRUE(isAt(object("character"), kFace));
}

} // namespace
} // namespace studio_test
