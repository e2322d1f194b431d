#include <cmath>
#include <string>

#include "studio/StudioFixture.h"

namespace studio_test {
namespace {

using BarSections = StudioTest;

// The selected category's tab lies on the screen, not on a section scrolled away.
bool onScreen(engine::GameObject& tab) { return std::abs(tab.position().x) < 540; }

std::string tabOf(int category) { return "MainGridGlows[" + std::to_string(category) + "]"; }

struct StudioSelection {
    StudioMode studio;
    // Decides where the same button leads: PaintFirstBtn selects 17 with 1 but 9 with 0, and
    // NextBtn selects the other section's tab, 7 or 17.
    int whichGamePlay;
    const char* button;
    int category;
    const char* content;
    float x;
};

// Every way the studio selects a category by itself, each to a tab of either section.
const StudioSelection kSelections[] = {
    {StudioMode::FreeDress, 1, "AccessoriesBtn", 7, "MakeUpGridContent", -1080},
    {StudioMode::FreeDress, 1, "switchObj", 9, "MakeUpGridContent", 0},
    {StudioMode::FreePaint, 1, "PaintFirstBtn", 17, "DressGridContent", -1080},
    {StudioMode::FreePaint, 0, "PaintFirstBtn", 9, "MakeUpGridContent", 0},
    {StudioMode::FreePaint, 0, "NextBtn", 17, "DressGridContent", -1080},
    {StudioMode::FreePaint, 1, "NextBtn", 7, "MakeUpGridContent", -1080},
};

class StudioSelections : public BarSections, public ::testing::WithParamInterface<StudioSelection> {};

TEST_P(StudioSelections, BringTheSelectedTabsSectionIntoView) {
    const StudioSelection& c = GetParam();
    record().WhichGamePlay = c.whichGamePlay;
    open(c.studio);
    tap(c.button);
    // The scroll takes time; the exact comparison of x below holds only once it has come to rest.
    settle();
    // Stops here on a wrong category, since the positions would then say nothing about the
    // scrolling.
    ASSERT_EQ(record().SelectedState, c.category);
    EXPECT_EQ(object(c.content).localPosition.x, c.x);
    EXPECT_TRUE(onScreen(object(tabOf(c.category))));
}

INSTANTIATE_TEST_SUITE_P(Flows, StudioSelections, ::testing::ValuesIn(kSelections), [](const auto& info) {
    return std::string(info.param.studio == StudioMode::FreePaint ? "Paint" : "Free") + info.param.button + "Order" +
           std::to_string(info.param.whichGamePlay);
});

TEST_F(BarSections, ASectionButtonScrollsToItsTabsMarksItselfAndOpensItsFirstCategory) {
    open();
    EXPECT_FALSE(onScreen(object(tabOf(17))));
    const engine::Color unmarked = image("DressSectionBtn[1]").color;

    tap("DressSectionBtn[1]");
    settle();
    EXPECT_EQ(record().SelectedState, 17);
    EXPECT_TRUE(onScreen(object(tabOf(17))));
    EXPECT_FALSE(onScreen(object(tabOf(0))));
    EXPECT_EQ(image("DressSectionBtn[0]").color, unmarked);
    EXPECT_NE(image("DressSectionBtn[1]").color, unmarked);

    // A tab of the section in view keeps it in view; its own section's button keeps the tab.
    tap(tabOf(17));
    settle();
    EXPECT_EQ(record().SelectedState, 17);
    EXPECT_EQ(object("DressGridContent").localPosition.x, -1080);
    tap("DressSectionBtn[1]");
    settle();
    EXPECT_EQ(record().SelectedState, 17);
}

} // namespace
} // namespace studio_test
