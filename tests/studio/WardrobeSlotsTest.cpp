#include "engine/Animator.h"
#include "studio/WardrobeFixture.h"
#include "studio/painting/Painting.h"
#include "studio/wardrobe/Slots.h"
#include "studio/wardrobe/Wardrobe.h"
#include "support/CaseNames.h"

namespace studio_test {
namespace {

using WardrobeSlots = WardrobeTest;
using G = GameManager;

// The slot's row gives its category, names, flag and number; the case states what item 2 stores.
struct SlotCase {
    const char* name; // the slot's
    int stored; // for item 2: the item number or the number less one
};

// Item 2 of every picked slot, tapped in its strip, then its strip's remove button.
const SlotCase kSlots[] = {
    {"LongDress", 2}, {"ShortDress", 2}, {"Shoes", 1}, {"Bangles", 1}, {"Bag", 1},      {"Background", 2},
    {"SkinTone", 2},  {"Lens", 1},       {"Hair", 2},  {"Earrings", 1}, {"Necklace", 1}, {"SideItem", 2},
    {"EyeShade", 1},  {"Mask", 1},
};

class WardrobeSlotRows : public WardrobeSlots, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(WardrobeSlotRows, EveryItemIsRecordedAsItsSlotStoresItAndRemovingKeepsTheNumber) {
    const SlotCase& c = GetParam();
    DressUpTovel& s = dressUp();
    const wardrobe::Slot& row = wardrobe::slotNamed(c.name);
    // Both counters run on from dressing up, so they are read first and later compared for growth,
    // not for a fixed value.
    int buzzes = vibrations(), tasks = taskSounds();
    // The index comes from the number, so item 2 is button [1]. Shoes record that index, 1, while
    // a long dress records the number, 2.
    choose(row.category, nth(row.buttonName, 2));
    EXPECT_TRUE(s.wardrobe().*row.worn);
    EXPECT_EQ(record().*row.number, c.stored);
    EXPECT_TRUE(lit(nth(row.glowName, 2)));
    // Item 1 must stay unlit, which catches a highlight that is off by one.
    EXPECT_FALSE(lit(nth(row.glowName, 1)));
    EXPECT_GT(vibrations(), buzzes);
    EXPECT_GT(taskSounds(), tasks);

    // The strip is still open from choose(), so its remove button can be reached by a tap.
    tap(row.remove);
    EXPECT_FALSE(s.wardrobe().*row.worn);
    EXPECT_EQ(record().*row.number, c.stored);
    EXPECT_FALSE(lit(nth(row.glowName, 2)));
    EXPECT_TRUE(object(nth(row.glowName, 2)).parent()->child(0)->activeSelf()) << "the plain look is back";
}

INSTANTIATE_TEST_SUITE_P(Slots, WardrobeSlotRows, ::testing::ValuesIn(kSlots), testing_support::NamedCases{});

TEST_F(WardrobeSlots, TheCompetitionOffersPickedBlushAndLipsAndTheirRemovesPutBackTheDefaults) {
    DressUpTovel& s = dressUp(StudioMode::Competition);
    choose(10, nth("BlushBtn", 3));
    EXPECT_TRUE(shown("Blush"));
    EXPECT_EQ(picture("Blush"), s.wardrobe().BlushAssign[2]);
    EXPECT_TRUE(s.wardrobe().BlushCheck);
    EXPECT_EQ(record().blushNo, 2);

    choose(16, nth("LipsBtn", 4));
    EXPECT_EQ(picture("Lips"), s.wardrobe().LipsAssign[3]);
    EXPECT_TRUE(s.wardrobe().LipsCheck);
    EXPECT_EQ(record().lipsNo, 3);

    tap("DeleteLips");
    EXPECT_EQ(picture("Lips"), s.wardrobe().DefaultLips);
    EXPECT_FALSE(s.wardrobe().LipsCheck);
    s.MainSelectionButton(10);
    settle();
    tap("DeleteBlush");
    EXPECT_FALSE(shown("Blush"));
    EXPECT_FALSE(s.wardrobe().BlushCheck);
}

// Only the paint studio paints lipstick; dressing, a shade is put on like any item and no drawing
// tool comes up.
TEST_F(WardrobeSlots, TheDressStudioPutsOnTheLipstickShadeWithoutADrawingTool) {
    DressUpTovel& s = dressUp(StudioMode::FreeDress);
    choose(16, nth("LipsBtn", 2));
    frames(10);
    EXPECT_TRUE(shown("Lips"));
    EXPECT_EQ(picture("Lips"), s.wardrobe().LipsAssign[1]);
    EXPECT_FALSE(shown("Lipspainted"));
    EXPECT_FALSE(shown("lipsticktoo"));
    EXPECT_FALSE(shown("DrwingObj"));
    EXPECT_TRUE(s.wardrobe().LipsCheck);
    EXPECT_EQ(record().lipsNo, 1);
}

TEST_F(WardrobeSlots, ABagTakesSideItemOnesHandButLeavesItsFlagWhileSideItemTwoStays) {
    DressUpTovel& s = dressUp();
    // Both kinds of side item share category 23 but have buttons, pictures and flags of their own,
    // so the two can be worn together.
    choose(23, nth("SideItem2Btn", 1));
    choose(23, nth("SideItemBtn", 3));
    EXPECT_TRUE(shown("SideItemdef"));
    EXPECT_TRUE(lit(nth("SideItemsGlows", 3)));

    choose(7, nth("BagsBtn", 2));
    EXPECT_TRUE(shown("Bag"));
    EXPECT_TRUE(s.wardrobe().BagCheck);
    EXPECT_FALSE(shown("SideItemdef"));
    EXPECT_TRUE(s.wardrobe().SideItemCheck) << "hidden by the bag, still counted as worn";
    EXPECT_FALSE(lit(nth("SideItemsGlows", 3)));
    EXPECT_TRUE(shown("SideItemdef2"));

    // The other direction is not a mirror image: a new side item one hides the bag and clears
    // BagCheck too, whereas the bag left SideItemCheck set.
    choose(23, nth("SideItemBtn", 4));
    EXPECT_FALSE(shown("Bag"));
    EXPECT_FALSE(s.wardrobe().BagCheck);
    EXPECT_FALSE(lit(nth("BagsGlow", 2)));
    EXPECT_EQ(record().BagNo, 1) << "the bag's number stays";
    EXPECT_TRUE(shown("SideItemdef2"));
}

// The state is the one the item's animator must be in, and the sparkle is the local position
// expected of the object named "bag".
struct SecondSideItem {
    int n;
    const char* state;
    engine::Vec3 sparkle;
};

// Numbers 1 and 3 lie on either side of the guitar and share state and position, so the special
// case must apply to 2 alone.
const SecondSideItem kSecondSideItems[] = {
    {1, "sideItem2", {0.023f, -1.688f, 0}}, {2, "guitarr2", {1.2f, -1.6f, 0}}, {3, "sideItem2", {0.023f, -1.688f, 0}}};

class WardrobeSecondSideItems : public WardrobeSlots, public ::testing::WithParamInterface<SecondSideItem> {};

TEST_P(WardrobeSecondSideItems, SideItemTwoPlaysTheGuitarOnlyForNumberTwoAndLightsItsOwnButton) {
    const SecondSideItem& c = GetParam();
    DressUpTovel& s = dressUp();
    choose(23, nth("SideItem2Btn", c.n));
    EXPECT_EQ(object("SideItemdef2").getComponent<engine::Animator>()->currentState(), c.state);
    EXPECT_EQ(object("bag").localPosition, c.sparkle);
    EXPECT_EQ(picture("SideItemdef2"), s.wardrobe().SideItems2Assign[c.n - 1]);
    EXPECT_EQ(record().sideitem2No, c.n);
    EXPECT_EQ(Wardrobe::side2(), 2);
    EXPECT_TRUE(lit(nth("SideItems2Glows", c.n)));
    EXPECT_FALSE(lit(nth("SideItemsGlows", c.n))) << "side item 1 of the same number stays unlit";
}

// Tests are named by number because the state names repeat in rows 1 and 3, and names within a
// suite have to be unique.
INSTANTIATE_TEST_SUITE_P(Numbers, WardrobeSecondSideItems, ::testing::ValuesIn(kSecondSideItems),
                         [](const auto& info) { return "SideItemTwoNumber" + std::to_string(info.param.n); });

TEST_F(WardrobeSlots, TheSideItemRemoveButtonTakesOffTheOneAppliedLast) {
    DressUpTovel& s = dressUp();
    // Item one goes on first and item two second, so the remove button has to take item two and
    // leave item one untouched.
    choose(23, nth("SideItemBtn", 2));
    choose(23, nth("SideItem2Btn", 1));

    tap("DeleteSideItemsFoRCheck");
    EXPECT_FALSE(shown("SideItemdef2"));
    EXPECT_FALSE(s.wardrobe().SideItem2Check);
    EXPECT_TRUE(shown("SideItemdef"));
    EXPECT_TRUE(s.wardrobe().SideItemCheck);

    // With item two gone, item one's own remove handler is called directly and must still work.
    s.wardrobe().DeleteSideItems();
    EXPECT_FALSE(shown("SideItemdef"));
    EXPECT_FALSE(s.wardrobe().SideItemCheck);
}

TEST_F(WardrobeSlots, RemovingTheSkinToneGoesBackToToneOneButKeepsItsNumber) {
    DressUpTovel& s = dressUp();
    s.MainSelectionButton(9);
    settle();
    tap(nth("SkinToneBtn", 4));
    // One tone changes several body parts together. Most pictures are loaded by the tone number,
    // but the chest comes from an array, so tone 4 uses entry 3.
    EXPECT_EQ(picture("Char"), resource("ch/4"));
    EXPECT_EQ(picture("RightArm"), resource("ArmRight/ch4"));
    EXPECT_EQ(picture("RighArmHalf"), resource("RightArmsHalf/4"));
    EXPECT_EQ(picture("LeftArm"), resource("ArmLeft/ch4"));
    EXPECT_EQ(picture("Chest"), s.wardrobe().ChestAssing[3]);
    EXPECT_EQ(record().skinNo, 4);

    // The hand is set by hand to tone 4, so finding tone 1 after the removal shows that removing
    // resets it as well.
    image("RightHand").sprite = resource("rightHands/4"); // as a tone's hand would leave it
    tap("DeleteSkin");
    EXPECT_EQ(picture("Char"), resource("ch/1"));
    EXPECT_EQ(picture("RightArm"), resource("ArmRight/ch1"));
    EXPECT_EQ(picture("RighArmHalf"), resource("RightArmsHalf/1"));
    EXPECT_EQ(picture("LeftArm"), resource("ArmLeft/ch1"));
    EXPECT_EQ(picture("RightHand"), resource("rightHands/1"));
    EXPECT_EQ(picture("Chest"), s.wardrobe().ChestAssing[0]);
    EXPECT_FALSE(s.wardrobe().SkinCheck);
    EXPECT_EQ(record().skinNo, 4);
}

TEST_F(WardrobeSlots, ANewBackgroundWipesInAndRemovingItLeavesBg4AndTheNumber) {
    DressUpTovel& s = dressUp();
    choose(8, nth("BgBtn", 3));
    const engine::Sprite chosen = s.wardrobe().BgAssing[2];
    // Checked before settling: during the wipe Bg2 already carries the new picture, and the
    // particle effect is running.
    EXPECT_EQ(picture("Bg2"), chosen);
    EXPECT_TRUE(shown("ChangeParticleEffect"));
    EXPECT_TRUE(shown(nth("BgTicks", 3)));
    EXPECT_FALSE(shown(nth("BgTicks", 1)));

    settle();
    // Once the wipe is over the other layers have taken the picture, and Bg2 has a fill of 0, so
    // it no longer covers them.
    for (const char* layer : {"Bg1", "Bg3", "Bg4"}) EXPECT_EQ(picture(layer), chosen) << layer;
    EXPECT_EQ(image("Bg2").fillAmount, 0.f);
    EXPECT_FALSE(shown("ChangeParticleEffect"));

    tap("DeleteBg");
    for (const char* layer : {"Bg1", "Bg2", "Bg3", "BgMain"}) EXPECT_EQ(picture(layer), s.wardrobe().DefulatBg) << layer;
    // Bg4 is the layer that removal leaves alone, so it still holds the chosen picture while the
    // four above are back to the default.
    EXPECT_EQ(picture("Bg4"), chosen);
    EXPECT_EQ(record().BgNo, 3);
    EXPECT_FALSE(s.wardrobe().BgCheck);
    EXPECT_FALSE(shown(nth("BgTicks", 3)));
}

// The colours member points to the painting's list of buttons for this make-up, so one loop can
// reach every button in it.
struct PaintedRemove {
    const char* name; // the remove handler
    bool Wardrobe::*worn;
    int G::*number;
    std::vector<engine::Ref<engine::GameObject>> Painting::*colours;
    bool toolsPutAway;
};

// The eyebrow row is the exception: its remove handler leaves the drawing object out, while the
// other five put it away.
const PaintedRemove kPaintedRemoves[] = {
    {"DeleteBlushPaint", &Wardrobe::BlushCheck, &G::blushNo, &Painting::blushBtn, true},
    {"DeleteEyeBrow", &Wardrobe::eyeBrowCheck, &G::eyeBrowNo, &Painting::eyeBrowBtn, false},
    {"DeleteEyelashes", &Wardrobe::eyeLashesCheck, &G::eyelashesNo, &Painting::eyelayshesBtn, true},
    {"DeleteEyeShad", &Wardrobe::EyeShadecheck, &G::EyeShadeNo, &Painting::eyeShadsBtn, true},
    {"DeleteEyeLiner", &Wardrobe::EyeLinerCheck, &G::eyeLinerNo, &Painting::eyeLinersBtn, true},
    {"DeleteLipsPaint", &Wardrobe::LipsCheck, &G::lipsNo, &Painting::lipsticBtn, true},
};

class WardrobePaintedRemoves : public WardrobeSlots, public ::testing::WithParamInterface<PaintedRemove> {};

TEST_P(WardrobePaintedRemoves, RemovingPaintedMakeUpForgetsTheColourAndFreesItsButtons) {
    const PaintedRemove& c = GetParam();
    DressUpTovel& s = dressUp(StudioMode::FreePaint);
    // As choosing colour 2 and painting leave it.
    s.wardrobe().*c.worn = true;
    record().*c.number = 1;
    for (auto& button : s.painting().*c.colours) button->getComponent<engine::Image>()->raycastTarget = false;
    object("DrwingObj").setActive(true);

    s.call(c.name);

    EXPECT_FALSE(s.wardrobe().*c.worn);
    EXPECT_EQ(record().*c.number, -1);
    for (auto& button : s.painting().*c.colours) EXPECT_TRUE(button->getComponent<engine::Image>()->raycastTarget);
    EXPECT_EQ(shown("DrwingObj"), !c.toolsPutAway);
}

INSTANTIATE_TEST_SUITE_P(Removes, WardrobePaintedRemoves, ::testing::ValuesIn(kPaintedRemoves),
                         testing_support::NamedCases{});

} // namespace
} // namespace studio_test
