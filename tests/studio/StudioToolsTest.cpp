#include <string>

#include "studio/StudioFixture.h"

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

TEST_F(StudioTools, FreeModePutsTheToolsAwayAndTheCompetitionKeepsThem) {
    struct Case {
        bool freeMode;
        StudioScene scene;
    };
    for (Case c : {Case{true, StudioScene::Free}, Case{true, StudioScene::Paint}, Case{false, StudioScene::Competition}}) {
        record().FreeMode = c.freeMode;
        DressUpTovel& s = open(c.scene);
        takeOutTools();

        s.HideTools();

        EXPECT_EQ(object("DrwingObj").activeSelf(), !c.freeMode) << studioSceneName(c.scene);
        for (const char* tool : kTools) EXPECT_EQ(object(tool).activeSelf(), !c.freeMode) << tool;
    }
}

TEST_F(StudioTools, ChoosingACategoryPutsTheToolsAwayInFreeMode) {
    open();
    takeOutTools();
    tap("MainGridGlows[8]");
    EXPECT_FALSE(object("DrwingObj").activeSelf());
    EXPECT_FALSE(object("eyeShadTool").activeSelf());
}

TEST_F(StudioTools, EveryPaintedColourBecomesTappableAgainExceptLipstickAndDresses) {
    DressUpTovel& s = open();
    const char* const reset[] = {"eyeLinersBtn[0]", "eyeShadsBtn[4]", "eyelayshesBtn[2]", "eyeBrowBtn[1]", "blushBtn[3]"};
    const char* const kept[] = {"lipsticBtn[1]", "longDressBtns[0]", "shortdresbtn[2]"};
    for (const char* button : reset) image(button).raycastTarget = false;
    for (const char* button : kept) image(button).raycastTarget = false;

    s.ActivateAllRaycast();

    for (const char* button : reset) EXPECT_TRUE(image(button).raycastTarget) << button;
    for (const char* button : kept) EXPECT_FALSE(image(button).raycastTarget) << button;
}

struct BackCase {
    bool dressView;
    int category;
    Shot backdrop;
    Shot model;
};

TEST_F(StudioTools, BackFromTheFinalLookReturnsToTheViewItCameFrom) {
    const BackCase cases[] = {
        {true, 0, kWideBackdrop, {8, 15, 0.54f}},
        {false, 9, kMakeUpBackdrop, {8, -1266, 2.882f}},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.dressView ? "dress view" : "make-up view");
        record().FreeMode = false;
        DressUpTovel& s = open(StudioScene::Competition);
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
}

TEST_F(StudioTools, TheFourControlsLeaveAndComeBackWithTheirEntrance) {
    DressUpTovel& s = open();
    const char* const controls[] = {"Homebtn", "CoinsPanel", "MainGrid", "Scroller"};
    s.AnimateBackScreen();
    for (const char* control : controls) EXPECT_FALSE(shown(control)) << control;

    s.AnimateScreen();
    for (const char* control : controls) {
        EXPECT_TRUE(shown(control)) << control;
        EXPECT_LT(object(control).localScale.x, 1.f) << control << " pops in from smaller";
    }
    settle();
    for (const char* control : controls) EXPECT_FLOAT_EQ(object(control).localScale.x, 1.f) << control;
}

} // namespace
} // namespace studio_test
