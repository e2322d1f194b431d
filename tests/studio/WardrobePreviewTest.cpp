#include <functional>

#include "engine/Tween.h"
#include "menus/MainSelectionTovel.h"
#include "scenes/WardrobeScene.h"
#include "studio/Checker.h"
#include "studio/WardrobeFixture.h"
#include "studio/wardrobe/Wardrobe.h"
#include "support/CaseNames.h"

namespace studio_test {
namespace {

using D = DressUpTovel;
using G = GameManager;

class WardrobePreview : public WardrobeTest {
protected:
    // The coin-unlock panel with its buttons, shown as a lock opens it.
    void openCoinPanel() {
        auto& panel = object("ItemsUnlockPanleOnCoins");
        // A Checker on the panel marks that the controls were added before, so a second call does
        // not add a second set.
        if (!panel.getComponent<Checker>()) addCoinUnlockControls(panel);
        panel.setActive(true);
        // Gives the freshly shown components a frame to come up before a test taps the buttons or
        // uses Checker::instance.
        frames(1);
    }
};

// The flag and number are member pointers, applied with .* to the live wardrobe and record, so the
// table can be built before a studio exists.
struct PreviewCase {
    int category;
    const char* name; // the button
    bool Wardrobe::*worn;
    int G::*number;
    const char* part; // shown by the preview
};

// Button indices count from 0, so longDressBtns[5] is the sixth dress. Part names follow the
// picture that changes, which for a background is Bg2.
const PreviewCase kPreviews[] = {
    {0, "longDressBtns[5]", &Wardrobe::LahngaCheck, &G::lahngaNo, "LongDress"},
    {1, "shortdresbtn[4]", &Wardrobe::SuitCheck, &G::suitNo, "suit"},
    {3, "ShoesBtn[2]", &Wardrobe::ShoesCheck, &G::shoesNo, "Shoes"},
    {7, "BagsBtn[1]", &Wardrobe::BagCheck, &G::BagNo, "Bag"},
    {8, "BgBtn[4]", &Wardrobe::BgCheck, &G::BgNo, "Bg2"},
    {17, "HairBtn[3]", &Wardrobe::haircheck, &G::hairNo, "HairNew"},
    {21, "EaringBtn[0]", &Wardrobe::EaringCheck, &G::EaringNo, "Earings"},
    {22, "NacklaceBtn[3]", &Wardrobe::nacklaceCheck, &G::nacklaceNo, "Nacklace"},
    {23, "SideItemBtn[5]", &Wardrobe::SideItemCheck, &G::sideitemNo, "SideItemdef"},
    {27, "MaskBtn[1]", &Wardrobe::MaskCheck, &G::maskno, "Mask"},
};

class WardrobePreviews : public WardrobePreview, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(WardrobePreviews, APreviewShowsTheItemButRecordsNothing) {
    const PreviewCase& c = GetParam();
    DressUpTovel& s = dressUp();
    // Number, sound count and picture are taken after dressing up and before the preview, so the
    // comparison holds whatever dressUp() left behind.
    const int before = record().*c.number;
    const int tasks = taskSounds();
    const auto picture = image(c.part).sprite;

    preview(c.category, c.name);

    EXPECT_TRUE(shown(c.part));
    EXPECT_NE(image(c.part).sprite, picture) << "the previewed item shows";
    // Nothing was chosen in this slot before, so a true flag could only come from the preview.
    EXPECT_FALSE(s.wardrobe().*c.worn);
    EXPECT_EQ(record().*c.number, before);
    EXPECT_EQ(taskSounds(), tasks);
    EXPECT_TRUE(record().isLockedClicked);
}

INSTANTIATE_TEST_SUITE_P(Cases, WardrobePreviews, ::testing::ValuesIn(kPreviews), testing_support::NamedCases{});

// The wear function puts on an item that cannot stay together with the previewed one, and the
// cleared member is that item's worn flag.
struct Exclusion {
    std::function<void(D&)> wear;
    int category;
    const char* name; // the button
    bool Wardrobe::*cleared;
};

// The first two rows cover the dress pair in both directions, and the third a bag that has to give
// way to a side item. The handlers are called by name, so no strip has to be opened for them.
const Exclusion kExclusions[] = {
    {[](D& s) { s.call("SuitChange1", 3); }, 0, "longDressBtns[1]", &Wardrobe::SuitCheck},
    {[](D& s) { s.call("LahngaChange", 3); }, 1, "shortdresbtn[1]", &Wardrobe::LahngaCheck},
    {[](D& s) { s.call("BagsChange", 2); }, 23, "SideItemBtn[0]", &Wardrobe::BagCheck},
};

class WardrobePreviewExclusions : public WardrobePreview, public ::testing::WithParamInterface<Exclusion> {};

TEST_P(WardrobePreviewExclusions, APreviewStillTakesOffWhatItExcludes) {
    const Exclusion& c = GetParam();
    DressUpTovel& s = dressUp();
    c.wear(s);
    // Without this, a wear function that did nothing would let the final check pass, since the
    // flag would be false from the start.
    ASSERT_TRUE(s.wardrobe().*c.cleared);

    preview(c.category, c.name);
    EXPECT_FALSE(s.wardrobe().*c.cleared);
}

INSTANTIATE_TEST_SUITE_P(Cases, WardrobePreviewExclusions, ::testing::ValuesIn(kExclusions),
                         testing_support::NamedCases{});

TEST_F(WardrobePreview, ClosingTheOfferOnALongDressPreviewedOverAShortDressLeavesTheDefaultDress) {
    DressUpTovel& s = dressUp();
    choose(1, "shortdresbtn[2]");
    preview(0, "longDressBtns[5]");
    EXPECT_TRUE(shown("LongDress"));
    EXPECT_FALSE(shown("suit"));
    engine.tweens().scale(object("submitBtn"), 0, 0.5f); // as the lock shrinks it
    openCoinPanel();

    // Closing has no short dress to return to, because the preview cleared SuitCheck. With neither
    // dress worn, the default one has to come back.
    tap("crossbtn");
    settle();

    EXPECT_FALSE(shown("LongDress"));
    EXPECT_FALSE(shown("suit"));
    EXPECT_TRUE(shown("DefaultDress"));
    EXPECT_FALSE(s.wardrobe().LahngaCheck);
    EXPECT_FALSE(s.wardrobe().SuitCheck) << "the preview took the short dress off for good";
    EXPECT_FALSE(record().isLockedClicked);
    EXPECT_FALSE(shown("ItemsUnlockPanleOnCoins"));
    EXPECT_FALSE(shown("ItemsUnlockPanleOnVedioBtn"));
    // The button was told to shrink to 0 before the offer was closed, so a final size of 1 has to
    // come from the closing.
    EXPECT_FLOAT_EQ(object("submitBtn").localScale.x, 1.f);
}

// The expected picture is a function because the wardrobe's pictures can be read only once a
// studio is up. It is called while the case runs.
struct Restore {
    int category;
    const char* worn;
    const char* previewed;
    const char* part;
    std::function<engine::Sprite(D&)> picture; // what was worn
    const char* glow;
};

TEST_F(WardrobePreview, ClosingTheOfferPutsBackWhatTheCategoryHadOn) {
    // Two ways of counting meet here. Pictures loaded by path use the item number, so
    // longDressBtns[1] expects "LongDress/2", while pictures from the wardrobe's arrays use the
    // button index, so ShoesBtn[1] expects ShoesAssign[1].
    const Restore cases[] = {
        {0, "longDressBtns[1]", "longDressBtns[8]", "LongDress", [this](D&) { return resource("LongDress/2"); }, "LahngaGlow[1]"},
        {3, "ShoesBtn[1]", "ShoesBtn[4]", "Shoes", [](D& s) { return s.wardrobe().ShoesAssign[1]; }, "ShoesGlow[1]"},
        {6, "BangelBtn[2]", "BangelBtn[0]", "Bangel", [](D& s) { return s.wardrobe().BangelsAssign[2]; }, "BangelGlow[2]"},
        {7, "BagsBtn[0]", "BagsBtn[3]", "Bag", [](D& s) { return s.wardrobe().BagsAssign[0]; }, "BagsGlow[0]"},
        {9, "SkinToneBtn[5]", "SkinToneBtn[7]", "Char", [this](D&) { return resource("ch/6"); }, "SkinToneGlow[5]"},
        {15, "EyeLansBtn[3]", "EyeLansBtn[0]", "EyeLensePaint1", [](D& s) { return s.wardrobe().eyelansImages[3]; }, "EyeLansGlow[3]"},
        {17, "HairBtn[4]", "HairBtn[1]", "HairNew", [this](D&) { return resource("Hair/5"); }, "HairsGlow[4]"},
        {21, "EaringBtn[1]", "EaringBtn[4]", "Earings", [](D& s) { return s.wardrobe().EaringAssign[1]; }, "EaringsGlow[1]"},
        {22, "NacklaceBtn[0]", "NacklaceBtn[2]", "Nacklace", [](D& s) { return s.wardrobe().NacklaceAssing[0]; }, "NacklaceGlow[0]"},
        {23, "SideItemBtn[6]", "SideItemBtn[2]", "SideItemdef", [](D& s) { return s.wardrobe().SideItemsAssign[6]; }, "SideItemsGlows[6]"},
        {25, "EyeShadeBtn[2]", "EyeShadeBtn[0]", "eyeShade", [](D& s) { return s.wardrobe().EyeshadeAssign[2]; }, "EyeShadeGlow[2]"},
        {27, "MaskBtn[3]", "MaskBtn[0]", "Mask", [](D& s) { return s.wardrobe().MaskAssign[3]; }, "MaskGlows[3]"},
    };
    DressUpTovel& s = dressUp();
    openCoinPanel();
    for (const Restore& c : cases) {
        SCOPED_TRACE(c.previewed);
        choose(c.category, c.worn);
        // Lets the deaf time after a dress tap run out. Without it the dress row's preview could
        // be ignored, as its button is of the same kind as the one just tapped.
        advance(0.5);
        preview(c.category, c.previewed);
        // Makes sure the preview really changed the picture; otherwise the comparison after
        // closing would hold without any restore.
        ASSERT_NE(image(c.part).sprite, c.picture(s));

        // Closing the offer hides the panel, so it is switched on again for every case after the
        // first.
        object("ItemsUnlockPanleOnCoins").setActive(true);
        tap("crossbtn");
        settle();

        EXPECT_TRUE(shown(c.part));
        EXPECT_EQ(image(c.part).sprite, c.picture(s));
        EXPECT_TRUE(lit(c.glow));
        EXPECT_FALSE(record().isLockedClicked);
    }
    // Read after the whole loop, so the cases that follow the earrings must leave their size alone
    // too.
    EXPECT_NEAR(object("Earings").localScale.x, 0.2758155f, 0.001f) << "earrings come back at their worn size";
}

struct BarePreview {
    int category;
    const char* name; // the button
    const char* part;
};

const BarePreview kBarePreviews[] = {
    {3, "ShoesBtn[3]", "Shoes"}, {21, "EaringBtn[2]", "Earings"}, {27, "MaskBtn[2]", "Mask"}, {7, "BagsBtn[2]", "Bag"}};

class WardrobeBarePreviews : public WardrobePreview, public ::testing::WithParamInterface<BarePreview> {};

// With nothing worn there is no picture to return to, so the part itself has to disappear.
// CloseGridBtn() is called directly, without the coin panel.
TEST_P(WardrobeBarePreviews, ClosingTheOfferWithNothingWornTakesThePreviewOffAgain) {
    const BarePreview& c = GetParam();
    DressUpTovel& s = dressUp();
    preview(c.category, c.name);
    ASSERT_TRUE(shown(c.part));
    s.wardrobe().CloseGridBtn();
    EXPECT_FALSE(shown(c.part));
}

INSTANTIATE_TEST_SUITE_P(Cases, WardrobeBarePreviews, ::testing::ValuesIn(kBarePreviews),
                         testing_support::NamedCases{});

TEST_F(WardrobePreview, ClosingTheOfferWithNoLensWornPutsTheDefaultLensBack) {
    DressUpTovel& s = dressUp();
    preview(15, "EyeLansBtn[2]");
    s.wardrobe().CloseGridBtn();
    // A lens is not hidden like shoes or a mask when nothing was worn. Its picture is set to the
    // default lens instead.
    EXPECT_EQ(picture("EyeLensePaint"), s.wardrobe().LensDefultImage);
}

TEST_F(WardrobePreview, TheNextCategoryPutsBackThePreviewedSlotAndRecordsItAgain) {
    DressUpTovel& s = dressUp();
    choose(0, "longDressBtns[1]");
    advance(0.5);
    preview(0, "longDressBtns[8]");
    // Counted after the first choice has made its sound, so a higher count later belongs to the
    // restore.
    const int tasks = taskSounds();

    // Selects category 3 while the preview is in category 0. The restore has to act on the
    // category being left, and the new one must still end up selected.
    tap("MainGridGlows[3]");

    // longDressBtns[1] is dress number 2, which both the picture path and the record must show
    // again.
    EXPECT_EQ(picture("LongDress"), resource("LongDress/2"));
    EXPECT_TRUE(s.wardrobe().LahngaCheck);
    EXPECT_EQ(record().lahngaNo, 2);
    EXPECT_GT(taskSounds(), tasks) << "the choice is recorded again, with its sound";
    EXPECT_FALSE(record().isLockedClicked);
    EXPECT_EQ(record().SelectedState, 3);
}

TEST_F(WardrobePreview, TheFirstSelectionAfterTheHubNeverPutsBackAPreview) {
    DressUpTovel& s = dressUp();
    choose(3, "ShoesBtn[1]");
    preview(3, "ShoesBtn[4]");
    const auto previewed = picture("Shoes");
    record().isfirstTime = true; // the hub has just shown

    tap("MainGridGlows[0]");

    EXPECT_EQ(picture("Shoes"), previewed);
    EXPECT_TRUE(record().isLockedClicked) << "the offer stays open";
    EXPECT_FALSE(record().isfirstTime);
    EXPECT_EQ(record().shoesNo, 1);

    // From then on a selection ends the preview, restoring the category it was in.
    s.MainSelectionButton(3);
    EXPECT_FALSE(record().isLockedClicked);
}

TEST_F(WardrobePreview, ClosingRestoresPaintedMakeUpAsItsColourAndTool) {
    DressUpTovel& s = dressUp(StudioMode::FreePaint);
    s.MainSelectionButton(13);
    settle();
    record().eyeLinerNo = 2;
    record().isLockedClicked = true;

    s.wardrobe().CloseGridBtn();

    EXPECT_TRUE(shown("DrwingObj"));
    EXPECT_TRUE(shown("eyeLinerTool"));
    EXPECT_TRUE(lit(s.wardrobe().eyeLinerGlow[2]->path()));
    EXPECT_FALSE(record().isLockedClicked);
}

// A lock overlay as the coin panel sees it.
class FakeLock final : public engine::Behaviour<FakeLock> {
public:
    static constexpr std::string_view kTypeName = "FakeLock";
    int unlocks = 0;
    void OnClick_Lock1() { ++unlocks; }
    // Publishes the method under its name, so it can be called by code that knows the component
    // but not this class.
    static engine::HandlerTable handlerTable() { return {engine::handler("OnClick_Lock1", &FakeLock::OnClick_Lock1)}; }
};

TEST_F(WardrobePreview, BuyingAsksTheOfferedLockToUnlock) {
    dressUp();
    openCoinPanel();
    auto& lock = object("longDressBtns[3]").addChild("Lock").addComponent<FakeLock>();
    // The next line uses the pointer, so the test has to stop here if the panel did not set it.
    ASSERT_NE(Checker::instance, nullptr);
    Checker::instance->lock_script = &lock;

    tap("BuyBtn");

    // Exactly one call is expected: none means the purchase did not reach the lock, and two would
    // unlock twice.
    EXPECT_EQ(lock.unlocks, 1);
}

} // namespace
} // namespace studio_test
