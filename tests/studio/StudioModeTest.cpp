#include <string>

#include "competition/round/Round.h"
#include "studio/StudioFixture.h"
#include "studio/wardrobe/Slots.h"
#include "support/CaseNames.h"

namespace studio_test {
namespace {

// Each studio states its mode, and the parts that behave by mode follow it, even where the
// cross-scene record says the other mode (as a script that loads a studio directly may leave it).
struct ModeCase {
    StudioMode studio;
    bool toolsPutAway;    // choosing a category clears the make-up tools away
    const char* blush;    // the slot the blush category offers: picked or painted
    const char* lips;     // likewise the lips
    bool playerIdDrawn;   // the versus screen draws the player's id
    bool finalLookView;   // finishing shows the final-look view before the camera
};

const ModeCase kModes[] = {
    {StudioMode::FreeDress, true, "BlushPaint", "Lips", false, false},
    {StudioMode::FreePaint, true, "BlushPaint", "LipsPaint", false, false},
    {StudioMode::Competition, false, "Blush", "Lips", true, true},
};

class StudioModes : public StudioTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(StudioModes, EachStudioReportsItsModeAndItsPartsFollowIt) {
    const ModeCase& c = GetParam();
    record().FreeMode = c.studio == StudioMode::Competition;
    DressUpTovel& s = open(c.studio);

    EXPECT_EQ(s.mode(), c.studio);
    EXPECT_EQ(openStudioMode(engine), c.studio);

    object("DrwingObj").setActive(true);
    object("eyeShadTool").setActive(true);
    tap("MainGridGlows[8]");
    EXPECT_EQ(object("DrwingObj").activeSelf(), !c.toolsPutAway);
    EXPECT_EQ(object("eyeShadTool").activeSelf(), !c.toolsPutAway);

    EXPECT_EQ(wardrobe::offeredSlot(s.wardrobe(), 10)->name, c.blush);
    EXPECT_EQ(wardrobe::offeredSlot(s.wardrobe(), 16)->name, c.lips);
    EXPECT_EQ(engine.prefs().hasKey("MyId"), c.playerIdDrawn);

    s.part<Round>()->OkBtnClickCameraOn();
    EXPECT_EQ(shown("SemiFinalGrid"), c.finalLookView);
}

INSTANTIATE_TEST_SUITE_P(Studios, StudioModes, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return testing_support::caseName(studioSceneName(info.param.studio)); });

TEST(StudioModeOutsideAStudio, NoStudioIsOpenInAnotherScene) {
    engine::Engine game;
    EXPECT_EQ(openStudioMode(game), std::nullopt);
}

} // namespace
} // namespace studio_test
