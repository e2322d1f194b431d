#include <string>

#include "studio/StudioFixture.h"
#include "support/CaseNames.h"

namespace studio_test {
namespace {

// Tool objects carry the names the painting tools tell them apart by.
const char* const kTools[] = {"blushToll", "lipsticktoo", "eyeBowTool", "eyeLashesTool", "eyeShadTool", "eyeLinerTool"};

class StudioTools : public StudioTest {
protected:
    // As choosing a make-up colour leaves them.
    void takeOutTools() {
        object("DrwingObj").setActive(true);
        for (const char* tool : kTools) object(tool).setActive(true);
    }
};

struct ToolsAway {
    bool freeMode;
    StudioMode scene;
};

const ToolsAway kToolsAway[] = {
    {true, StudioMode::FreeDress}, {true, StudioMode::FreePaint}, {false, StudioMode::Competition}};

class StudioToolsAway : public StudioTools, public ::testing::WithParamInterface<ToolsAway> {};

TEST_P(StudioToolsAway, FreeModePutsTheToolsAwayAndTheCompetitionKeepsThem) {
    const ToolsAway& c = GetParam();
    // The mode is set before open(), so the studio comes up in the mode being tested.
    record().FreeMode = c.freeMode;
    DressUpTovel& s = open(c.scene);
    // The tools come out after opening, which leaves HideTools() as the one call that can switch
    // them off before the check.
    takeOutTools();

    s.HideTools();

    // The expected state is the opposite of freeMode: true expects the objects off, false expects
    // them still on.
    EXPECT_EQ(object("DrwingObj").activeSelf(), !c.freeMode) << studioSceneName(c.scene);
    for (const char* tool : kTools) EXPECT_EQ(object(tool).activeSelf(), !c.freeMode) << tool;
}

INSTANTIATE_TEST_SUITE_P(Studios, StudioToolsAway, ::testing::ValuesIn(kToolsAway),
                         [](const auto& info) { return testing_support::caseName(studioSceneName(info.param.scene)); });

TEST_F(StudioTools, ChoosingACategoryPutsTheToolsAwayInFreeMode) {
    open();
    takeOutTools();
    // Goes through a tap on a category instead of calling HideTools(), so it covers the link
    // between choosing and putting away.
    tap("MainGridGlows[8]");
    EXPECT_FALSE(object("DrwingObj").activeSelf());
    EXPECT_FALSE(object("eyeShadTool").activeSelf());
}

TEST_F(StudioTools, EveryPaintedColourBecomesTappableAgainExceptLipstickAndDresses) {
    DressUpTovel& s = open(StudioMode::FreePaint);
    const char* const reset[] = {"eyeLinersBtn[0]", "eyeShadsBtn[4]", "eyelayshesBtn[2]", "eyeBrowBtn[1]", "blushBtn[3]"};
    const char* const kept[] = {"lipsticBtn[1]", "longDressBtns[0]", "shortdresbtn[2]"};
    for (const char* button : reset) image(button).raycastTarget = false;
    for (const char* button : kept) image(button).raycastTarget = false;

    s.ActivateAllRaycast();

    for (const char* button : reset) EXPECT_TRUE(image(button).raycastTarget) << button;
    for (const char* button : kept) EXPECT_FALSE(image(button).raycastTarget) << button;
}

struct BackCase {
    const char* name;
    bool dressView;
    int category;
    Shot backdrop;
    Shot model;
};

const BackCase kBackCases[] = {
    {"dress view", true, 0, kWideBackdrop, {1, 82, 0.78f}},
    {"make-up view", false, 9, kMakeUpBackdrop, {-30, -2789, 6.6f}},
};

class StudioToolsBack : public StudioTools, public ::testing::WithParamInterface<BackCase> {};

TEST_P(StudioToolsBack, BackFromTheFinalLookReturnsToTheViewItCameFrom) {
    const BackCase& c = GetParam();
    record().FreeMode = false;
    DressUpTovel& s = open(StudioMode::Competition);
    if (!c.dressView) {
        s.SwitchMaingrid();
        settle();
    }
    // The final-look view, as the submit flow leaves it.
    s.AnimateBackScreen();
    object("SemiFinalGrid").setActive(true);
    s.MainSelectionButton(3);
    object("GameMusic").getComponent<engine::AudioSource>()->stop();
    object("SelectionMusic").getComponent<engine::AudioSource>()->play();
    settle();

    tap("BackBtn");
    settle();

    EXPECT_FALSE(shown("SemiFinalGrid"));
    for (auto* control : {"MainGrid", "Scroller", "CoinsPanel", "Homebtn"}) EXPECT_TRUE(shown(control)) << control;
    EXPECT_EQ(record().SelectedState, c.category);
    EXPECT_TRUE(isAt(object("Bg3"), c.backdrop));
    EXPECT_TRUE(isAt(object("character"), c.model));
    EXPECT_TRUE(object("GameMusic").getComponent<engine::AudioSource>()->isPlaying());
    EXPECT_FALSE(object("SelectionMusic").getComponent<engine::AudioSource>()->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Views, StudioToolsBack, ::testing::ValuesIn(kBackCases), testing_support::NamedCases{});

TEST_F(StudioTools, TheFourControlsLeaveAndComeBackWithTheirEntrance) {
    DressUpTovel& s = open();
    const char* const controls[] = {"Homebtn", "CoinsPanel", "MainGrid", "Scroller"};
    s.AnimateBackScreen();
    // No time passes after the call, so the controls must be hidden at once and not at the end of
    // an animation.
    for (const char* control : controls) EXPECT_FALSE(shown(control)) << control;

    s.AnimateScreen();
    for (const char* control : controls) {
        EXPECT_TRUE(shown(control)) << control;
        // Read before any time passes: the control is already active but still smaller than 1, and
        // settling then has to bring it to exactly full size.
        EXPECT_LT(object(control).localScale.x, 1.f) << control << " pops in from smaller";
    }
    settle();
    for (const char* control : controls) EXPECT_FLOAT_EQ(object(control).localScale.x, 1.f) << control;
}

} // namespace
} // namespace studio_test
