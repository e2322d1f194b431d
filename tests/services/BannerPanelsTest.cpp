/*
 * Tests two components that keep the banner off the screen while their panel is active and let it
 * come back once the panel is switched off. Each case builds a new rig, shows the banner through
 * the facade, toggles the panel and advances time a little before looking at the result.
 */
#include "services/AdRig.h"
#include "services/DeviceProfile.h"
#include "services/HideAndShowBanner.h"

namespace {

template <class Rule>
engine::GameObject& panelWith(ad_testing::AdRig& rig) {
    auto& panel = rig.engine.activeScene()->createObject("Panel");
    // Switched off before the rule is attached, so the test's own setActive(true) is what makes
    // the panel show.
    panel.setActive(false);
    panel.addComponent<Rule>();
    return panel;
}

TEST(HideAndShowBanner, OnlyAThreeByFourScreenLosesTheBannerWhileThePanelShows) {
    // 1536 / 2048 is exactly 0.75 and 1535 / 2048 about 0.7495, so the match needs some tolerance;
    // 1080 / 1920 = 0.5625 and 1200 / 1920 = 0.625 stay outside it.
    struct Case {
        int width, height;
        bool hidden;
    } cases[] = {{1536, 2048, true}, {1535, 2048, true}, {1080, 1920, false}, {1200, 1920, false}};
    for (auto& c : cases) {
        ad_testing::AdRig rig;
        services::DeviceProfile::instance->screenWidth = c.width;
        services::DeviceProfile::instance->screenHeight = c.height;
        rig.facade().ShowBanner();
        auto& panel = panelWith<HideAndShowBanner>(rig);
        panel.setActive(true);
        rig.advance(0.1);
        EXPECT_EQ(rig.facade().IsBannerShown(), !c.hidden) << c.width << "x" << c.height;
        panel.setActive(false);
        rig.advance(0.1);
        EXPECT_TRUE(rig.facade().IsBannerShown()) << c.width << "x" << c.height;
    }
}

TEST(HideAndShowBannerUnlock, KeepsTheBannerAwayWhateverAsksWhileShown) {
    ad_testing::AdRig rig;
    rig.facade().ShowBanner();
    auto& panel = panelWith<HideAndShowBannerUnlock>(rig);
    panel.setActive(true);
    rig.advance(0.1);
    EXPECT_FALSE(rig.facade().IsBannerShown());
    rig.facade().ShowBanner();
    rig.advance(0.1);
    EXPECT_FALSE(rig.facade().IsBannerShown());
    panel.setActive(false);
    rig.advance(0.1);
    EXPECT_TRUE(rig.facade().IsBannerShown());
}

} // namespace
