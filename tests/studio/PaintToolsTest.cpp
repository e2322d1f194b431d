/*
 * Plays the make-up half of the paint studio with a simulated finger and checks what the player
 * would see and what the game records. A typical test opens the studio, chooses a colour, takes
 * the tool, carries its tip over the head and lets go. It then compares layer pixels, visible
 * objects, the worn flags in the wardrobe or the colour numbers in the record. The order matters:
 * a tool comes up by choosing a colour, and tapping a colour button needs its strip open. Tests
 * that hold for each kind of make-up run over kKinds, the others pick the kind that shows the
 * behaviour best.
 */
#include <cmath>
#include <string>

#include "engine/Animator.h"
#include "engine/Resources.h"
#include "studio/PaintFixture.h"
#include "studio/painting/Painting.h"
#include "studio/wardrobe/Wardrobe.h"
#include "support/CaseNames.h"

namespace paint_test {
namespace {

using engine::Vec2;
using studio::MakeUp;

struct Expected {
    MakeUp kind;
    int penWidth;
    engine::Vec3 resting;
    bool ownPicture; // the eyelashes' tool keeps its picture
    bool isLips;
    // Points to the record's field for this kind, so one test body can read a different field per
    // row through record().*want.number.
    int GameManager::*number;
};

// The rows must follow the numeric order of MakeUp, because the test finds its row by casting the
// kind to an index. A kind added in the middle of the enum needs its row at the same place here.
const Expected kExpected[] = {
    {MakeUp::Blush, 12, {-40, 108, 0}, true, false, &GameManager::blushNo},
    {MakeUp::Lipstick, 5, {-40, 64, 0}, true, true, &GameManager::lipsNo},
    {MakeUp::Eyebrow, 8, {-40, 100, 0}, true, false, &GameManager::eyeBrowNo},
    {MakeUp::Eyelashes, 6, {-40, 85, 0}, false, false, &GameManager::eyelashesNo},
    {MakeUp::EyeShadow, 8, {-40, 100, 0}, true, false, &GameManager::EyeShadeNo},
    {MakeUp::Eyeliner, 8, {-40, 100, 0}, true, false, &GameManager::eyeLinerNo},
};

using PaintTools = PaintStudioTest;

class PaintToolKinds : public PaintTools, public ::testing::WithParamInterface<Kind> {};

TEST_P(PaintToolKinds, ChoosingAColourBringsUpItsToolOverItsOwnLayer) {
    const Kind& kind = GetParam();
    const Expected& want = kExpected[static_cast<int>(kind.kind)];
    openMakeUp();
    const engine::Sprite before = image(kind.tool).sprite;

    choose(kind, 3);

    EXPECT_TRUE(shown(kind.tool));
    EXPECT_EQ(object(kind.tool).parent(), &object("DrwingObj"));
    EXPECT_EQ(object(kind.tool).localPosition, want.resting);
    const engine::Sprite picture = image(kind.tool).sprite;
    // Colour 3 is counted from one here and in choose, but from zero in the shade list, the glow
    // names and the record, hence the 2 in the checks below.
    EXPECT_EQ(picture, want.ownPicture ? engine.resources().sprite(paint_shades::toolPicture(kind.kind, 3)) : before);
    EXPECT_TRUE(shown(kind.layer));
    // All the layers cover the same head, so just the chosen kind's collider may be on; otherwise
    // one touch of the tool could reach several layers.
    for (const Kind& other : kKinds)
        EXPECT_EQ(object(other.layer).getComponent<engine::BoxCollider2D>()->enabled(), other.kind == kind.kind)
            << other.layer << " listens";
    EXPECT_EQ(Painting::isLips(), want.isLips);
    EXPECT_EQ(Drawable::Pen_Width(), want.penWidth);
    EXPECT_EQ(Drawable::Pen_Colour(), paint_shades::shades(kind.kind)[2]);
    EXPECT_EQ(record().*want.number, 2);
    EXPECT_FALSE(studio().wardrobe().*studio::paintTool(kind.kind).check) << "worn before the tool touched the face";
    EXPECT_TRUE(lit(indexed(kind.glows, 2)));
}

struct TutorialHand {
    const char* name;
    const Kind* kind;
    bool hiddenAtFirst;
};

// The pointers go into kKinds, whose order therefore matters: 0 is the blush and 3 the eyelashes.
const TutorialHand kTutorialHands[] = {{"BlushToolTeturial", &kKinds[0], true},
                                       {"eyelashesTeturial", &kKinds[3], false}};

class PaintToolHands : public PaintTools, public ::testing::WithParamInterface<TutorialHand> {};

TEST_P(PaintToolHands, TheTutorialHandComesBackAMomentLaterAndTheEyelashesHandNeverLeaves) {
    const TutorialHand& c = GetParam();
    openMakeUp();
    choose(*c.kind, 1);
    advance(0.3);
    auto& hand = object(c.name);
    // The clip is started by hand and left running for half a second, so that the low normalized
    // time checked at the end can only come from a restart.
    hand.getComponent<engine::Animator>()->play("Point");
    advance(0.5);

    // This has to be a different colour from the first, since the chosen one takes no taps. The
    // strip is still open, so the button can be tapped directly.
    tap(indexed(c.kind->buttons, 1));
    EXPECT_EQ(hand.activeSelf(), !c.hiddenAtFirst);
    advance(0.15);
    EXPECT_TRUE(hand.activeSelf());
    EXPECT_LT(hand.getComponent<engine::Animator>()->normalizedTime(), 0.2f) << "pointing starts over";
}

INSTANTIATE_TEST_SUITE_P(Cases, PaintToolHands, ::testing::ValuesIn(kTutorialHands), testing_support::NamedCases{});

int handsShown(PaintTools& test) {
    int shown = 0;
    for (const char* hand : {"BlushToolTeturial", "LipstickTeturial", "EyeBrowTeturial", "eyelashesTeturial",
                             "eyeShadeTeturial", "eyeLinerTeturial"})
        shown += test.shown(hand);
    return shown;
}

// Only the kind chosen last points, also when two are chosen within the hand's return.
TEST_F(PaintTools, OneTutorialHandAtATime) {
    openMakeUp();
    choose(kKinds[3], 1); // the eyelashes' hand stays up while it restarts
    advance(0.3);
    choose(kKinds[0], 1);
    // Called directly instead of through choose, whose taps and settling take time and could let
    // the blush hand come back first.
    studio().painting().EyebowFun(1); // a second kind before the first one's hand is back
    advance(0.3);
    EXPECT_TRUE(shown("EyeBrowTeturial"));
    EXPECT_EQ(handsShown(*this), 1);
}

// Once the player has taken a tool, its hand has done its work: another colour of the same kind
// brings it back no more, not even when the tool was taken before the hand came up.
TEST_F(PaintTools, ATutorialHandIsGoneOnceItsToolIsTaken) {
    openMakeUp();
    choose(kKinds[1], 1);
    pickUp("lipsticktoo"); // within the hand's return
    letGo();
    advance(0.3);
    EXPECT_EQ(handsShown(*this), 0);

    tap("lipsticBtn[2]");
    advance(0.3);
    EXPECT_EQ(handsShown(*this), 0);

    choose(kKinds[0], 1);
    advance(0.3);
    EXPECT_TRUE(shown("BlushToolTeturial")) << "a tool not yet taken still gets its hand";
}

TEST_F(PaintTools, TheChosenColourCannotBeChosenAgainUntilAnotherIs) {
    openMakeUp();
    const Kind& blush = kKinds[0];
    choose(blush, 2);
    // Read after choosing, so that the taps which opened the strip don't count. From here a tap
    // that a colour accepts adds one buzz, and a tap on the chosen colour adds none.
    const int buzzes = engine.device().vibrations;

    tap("blushBtn[1]");
    EXPECT_EQ(engine.device().vibrations, buzzes) << "the chosen colour took the tap";
    EXPECT_FALSE(image("blushBtn[1]").raycastTarget);

    tap("blushBtn[3]");
    EXPECT_EQ(engine.device().vibrations, buzzes + 1);
    EXPECT_TRUE(image("blushBtn[1]").raycastTarget);
    EXPECT_FALSE(image("blushBtn[3]").raycastTarget);
    EXPECT_EQ(record().blushNo, 3);
    EXPECT_FALSE(lit("BlushGlow[1]"));
    EXPECT_TRUE(lit("BlushGlow[3]"));
}

TEST_F(PaintTools, APreviewedColourShowsItsToolButRecordsNothing) {
    openMakeUp();
    tap("MainGridGlows[11]");
    settle();
    // The flag has to be up before the tap, which then counts as a preview: the record keeps its
    // -1 instead of taking 4, the index of the tapped button. The flag itself must outlast the
    // tap.
    record().isLockedClicked = true;
    tap("eyeBrowBtn[4]");

    EXPECT_TRUE(shown("eyeBowTool"));
    EXPECT_EQ(record().eyeBrowNo, -1);
    EXPECT_TRUE(record().isLockedClicked);
}

// One touch is enough, even where the tool leaves no colour: the forehead is no tool's feature.
TEST_P(PaintToolKinds, TouchingTheFaceOnceWearsTheMakeUp) {
    const Kind& kind = GetParam();
    DressUpTovel& s = openMakeUp();
    choose(kind, 1);
    // Held as a copy, not a reference, because the layer's own pixels may change while the tool is
    // on the face.
    const auto before = layerPixels(kind.layer).pixels();
    pickUp(kind.tool);
    carryTipTo(onHead({0, 50}));
    EXPECT_TRUE(s.wardrobe().*studio::paintTool(kind.kind).check);
    letGo();
    EXPECT_EQ(layerPixels(kind.layer).pixels(), before);
}

// Scrubbed over the whole head, from its resting place and back, a tool paints its feature and
// not one pixel beside it.
TEST_P(PaintToolKinds, AToolPaintsOnlyOnItsOwnFeature) {
    const Kind& kind = GetParam();
    openMakeUp();
    choose(kind, 1);
    const engine::Texture& mask = *object(kind.layer).getComponent<Drawable>()->mask;
    const auto before = layerPixels(kind.layer).pixels();

    pickUp(kind.tool);
    // Each round crosses the head to the right while sinking 2 units and comes back on the next
    // round 2 units lower, from 70 down to -72. The tool stays in hand throughout, so the strokes
    // join into one zigzag over every feature.
    for (float y = 70; y >= -70; y -= 4) {
        carryTipTo(onHead({-60, y}));
        carryTipTo(onHead({60, y - 2}));
    }
    letGo();

    const auto& after = layerPixels(kind.layer).pixels();
    int onFeature = 0, offFeature = 0;
    // A changed pixel counts as on the feature where the mask has any alpha, and as off it where
    // the alpha is 0.
    for (std::size_t i = 0; i < after.size(); ++i)
        if (after[i] != before[i]) ++(mask.pixels()[i].a > 0 ? onFeature : offFeature);
    EXPECT_EQ(offFeature, 0);
    // Without this lower bound, a tool that painted nothing would pass the check above.
    EXPECT_GT(onFeature, 300);
}

TEST_P(PaintToolKinds, EachToolPaintsItsOwnLayerWhereItTouches) {
    const Kind& kind = GetParam();
    openMakeUp();
    choose(kind, 2);
    paintAt(kind.tool, onHead(kind.onFace));

    // The layer covers the head at three pixels a unit, centred on it.
    auto& pixels = layerPixels(kind.layer);
    // For the blush at {40, -20} this gives the pixel 120 to the right of the layer's middle and
    // 60 below it.
    const int x = static_cast<int>(std::lround(kind.onFace.x * 3 + pixels.width() / 2.f));
    const int y = static_cast<int>(std::lround(kind.onFace.y * 3 + pixels.height() / 2.f));
    EXPECT_EQ(pixels.pixel(x, y), toPixel(paint_shades::shades(kind.kind)[1]));
    for (const Kind& other : kKinds) {
        // The lips layer starts from a picture of its own rather than blank, so an empty pixel
        // can't be expected there.
        if (other.kind == kind.kind || other.kind == MakeUp::Lipstick) continue;
        EXPECT_EQ(layerPixels(other.layer).pixel(x, y), engine::Rgba{}) << other.layer << " was painted";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PaintToolKinds, ::testing::ValuesIn(kKinds), KindNames{});

// A flick from one corner of the mouth to the other between two physics steps still leaves one
// unbroken line of colour across the lips.
TEST_F(PaintTools, AFastSweepLeavesAnUnbrokenStroke) {
    openMakeUp();
    choose(kKinds[1], 1);
    pickUp("lipsticktoo");
    carryTipTo(onHead({-16, -41}));
    carryTipTo(onHead({16, -41}));
    letGo();

    auto& pixels = layerPixels("Lipspainted");
    const engine::Rgba shade = toPixel(paint_shades::shades(MakeUp::Lipstick)[0]);
    const int y = static_cast<int>(std::lround(-41 * 3 + pixels.height() / 2.f));
    // The stroke runs 16 units to either side, which is 48 pixels; the check stops at 45 to stay
    // clear of its ends.
    for (int x = pixels.width() / 2 - 45; x <= pixels.width() / 2 + 45; ++x)
        EXPECT_EQ(pixels.pixel(x, y), shade) << "a gap at " << x;
}

TEST_F(PaintTools, TheToolRidesAboveTheFingerAndGoesHomeWhenLetGo) {
    openMakeUp();
    choose(kKinds[1], 1);
    // Gives the tutorial hand time to come up, so that its absence after the pick-up means that
    // taking the tool hid it.
    advance(0.3);
    auto& tool = object("lipsticktoo");
    const engine::Vec3 home = tool.position();

    pickUp("lipsticktoo");
    EXPECT_EQ(tool.parent(), &object("DressUpObj"));
    EXPECT_EQ(record().is_old_position, home);
    EXPECT_FALSE(shown("LipstickTeturial"));
    // With the finger at -100 the tool should stand 150 higher, at 50.
    engine.input().movePointer({-300, -100});
    frames(2);
    EXPECT_NEAR(tool.position().x, -300, 0.01);
    EXPECT_NEAR(tool.position().y, 50, 0.01);
    EXPECT_TRUE(shown("lipsDotedHint"));
    EXPECT_FALSE(shown("BlushsHint"));

    engine.input().releasePointer({-300, -100});
    frames(1);
    EXPECT_EQ(tool.parent(), &object("DrwingObj"));
    EXPECT_NEAR(tool.position().x, home.x, 0.01);
    EXPECT_NEAR(tool.position().y, home.y, 0.01);
    EXPECT_FALSE(shown("lipsDotedHint"));
}

TEST_F(PaintTools, AHeldToolTiltsOnlyOnceSomethingHasBeenPainted) {
    DressUpTovel& s = openMakeUp();
    choose(kKinds[0], 1);
    auto& tool = object("blushToll");
    // The angle is read while the tool is still held, because letting go straightens it. The pause
    // afterwards lets that finish, so one hold doesn't tilt the start of the next.
    auto holdAt = [&](Vec2 tip) {
        pickUp("blushToll");
        carryTipTo(tip);
        advance(1.5); // restarted every frame, the tilt closes in on its angle
        const float degrees = tool.localRotation;
        letGo();
        advance(0.6);
        return degrees;
    };

    EXPECT_NEAR(holdAt({440, 760}), 0, 0.01) << "nothing painted yet";
    EXPECT_FALSE(s.painting().pointer);

    paintAt("blushToll", onHead({40, -20}));
    EXPECT_TRUE(s.painting().pointer);
    EXPECT_NEAR(holdAt({440, 760}), 42, 0.5) << "right of the middle";
    EXPECT_NEAR(holdAt({-440, 760}), -42, 0.5) << "left of the middle";
    EXPECT_NEAR(tool.localRotation, 0, 0.01) << "straight again once put down";
}

struct EffectCase {
    const Kind* kind;
    const char* effect; // null: nothing starts
};

// Blush and eyelashes share one sound. A null row expects all three effects to stay off, not
// merely its own.
const EffectCase kEffectCases[] = {
    {&kKinds[0], "lipsPaintSound"},      {&kKinds[1], nullptr},
    {&kKinds[2], "EyeBrowCuttingSound"}, {&kKinds[3], "lipsPaintSound"},
    {&kKinds[4], "EyeShadParticles"},    {&kKinds[5], nullptr},
};

class PaintToolEffects : public PaintTools, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(PaintToolEffects, ToolsOnTheFaceStartTheirSoundOrSparkleUntilTheyLeave) {
    const char* const effects[] = {"lipsPaintSound", "EyeBrowCuttingSound", "EyeShadParticles"};
    const EffectCase& c = GetParam();
    openMakeUp();
    choose(*c.kind, 1);
    pickUp(c.kind->tool);
    carryTipTo(onHead({0, 0}));
    // The null test must come first, since a std::string can't be built from a null pointer.
    for (const char* effect : effects) EXPECT_EQ(shown(effect), c.effect && std::string(c.effect) == effect) << effect;
    carryTipTo({-400, 700});
    for (const char* effect : effects) EXPECT_FALSE(shown(effect)) << effect << " after leaving";
    letGo();
}

INSTANTIATE_TEST_SUITE_P(Kinds, PaintToolEffects, ::testing::ValuesIn(kEffectCases),
                         [](const auto& info) { return testing_support::caseName(info.param.kind->tool); });

TEST_F(PaintTools, RemovingPaintedBlushLeavesItOnTheFace) {
    DressUpTovel& s = openMakeUp();
    choose(kKinds[0], 1);
    paintAt("blushToll", onHead({40, -20}));
    const auto painted = layerPixels("BlushPaint").pixels();
    // The flag must be up before the removal, or finding it down afterwards would prove nothing.
    ASSERT_TRUE(s.wardrobe().BlushCheck);

    s.call("DeleteBlushPaint");

    EXPECT_FALSE(s.wardrobe().BlushCheck);
    EXPECT_TRUE(shown("BlushPaint"));
    EXPECT_EQ(layerPixels("BlushPaint").pixels(), painted);
}

TEST_F(PaintTools, EveryVisitToTheStudioStartsWithACleanFace) {
    openMakeUp();
    choose(kKinds[1], 1);
    paintAt("lipsticktoo", onHead({0, -42}));
    // Makes sure that the stroke really changed the layer; otherwise the comparison after the
    // second visit would hold even if nothing had been reset.
    ASSERT_NE(layerPixels("Lipspainted").pixels(), engine.resources().sprite(paint_shades::kLipsLayer)->pixels());

    openMakeUp();
    choose(kKinds[1], 1);
    frames(1);
    EXPECT_EQ(layerPixels("Lipspainted").pixels(), engine.resources().sprite(paint_shades::kLipsLayer)->pixels());
}

} // namespace
} // namespace paint_test
