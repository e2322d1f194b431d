#include <gtest/gtest.h>

#include <string_view>

#include "core/GameManager.h"
#include "studio/StudioFixture.h"

namespace competition_test {
namespace {

// What the finished look brings up lies over the styling screen's own info button and badge: a
// finger on them reaches the panel, not the button beneath.
class FinishCoversStyling : public studio_test::StudioTest {
protected:
    void pressAt(std::string_view name) {
        const auto at = object(name).position().xy();
        engine.input().pressPointer(at);
        frames(1);
        engine.input().releasePointer(at);
        frames(2);
    }
};

TEST_F(FinishCoversStyling, TheFailurePanelKeepsTheInfoButtonAway) {
    record().FreeMode = true;
    open(StudioMode::FreeDress);
    object("FailedPanel").setActive(true);
    pressAt("DescriptionBtn");
    EXPECT_FALSE(shown("DescriptionPanel"));
}

TEST_F(FinishCoversStyling, TheResultsPanelKeepsTheInfoButtonAndTheBadgeAway) {
    record().FreeMode = false;
    open(StudioMode::Competition);
    ASSERT_TRUE(shown("SimpleDescriptionBtn"));
    object("SubmittingPanel").setActive(true);
    pressAt("SimpleDescriptionBtn");
    EXPECT_FALSE(shown("SimpleDescription"));
    const auto& canvas = *object("SubmittingPanel").parent();
    EXPECT_LT(object("SceneOtherIcon").siblingIndex(), object("SubmittingPanel").siblingIndex());
    EXPECT_EQ(object("SceneOtherIcon").parent(), &canvas);
}

} // namespace
} // namespace competition_test
