/*
 * Follows a banner request from ShowBanner to HideBanner over two networks, mediated and static,
 * by looking at the scene object each one shows. A network's fill decides whether it has a banner
 * to give; a request stays open until one comes in or HideBanner withdraws it.
 */
#include "services/AdRig.h"

namespace {

using ad_testing::AdKind;

struct Banner : ad_testing::AdTest {};

TEST_F(Banner, ShowBannerPutsTheStripAtTheBottomAndHideBannerTakesItAway) {
    EXPECT_FALSE(facade().IsBannerShown());
    facade().ShowBanner();
    ASSERT_TRUE(shown("MediatedBanner"));
    EXPECT_FALSE(shown("StaticBanner"));
    auto& strip = *engine.find("MediatedBanner");
    // The position is the strip's centre, so half the height is taken off to get its lower edge.
    EXPECT_FLOAT_EQ(strip.position().y - strip.size.y / 2, -960.f);
    EXPECT_FLOAT_EQ(strip.size.x, 1080.f);
    facade().HideBanner();
    EXPECT_FALSE(facade().IsBannerShown());
    EXPECT_FALSE(shown("MediatedBanner"));
}

TEST_F(Banner, AskedForBeforeOneIsLoadedItShowsWhenOneComesInAndOnlyOneAtATime) {
    mediated().setFill(AdKind::Banner, false);
    staticNetwork().setFill(AdKind::Banner, false);
    facade().ShowBanner();
    EXPECT_FALSE(facade().IsBannerShown());
    staticNetwork().setFill(AdKind::Banner, true);
    EXPECT_TRUE(shown("StaticBanner"));
    // The static banner has already met the request, so the mediated one that comes in later must
    // not join it on the screen.
    mediated().setFill(AdKind::Banner, true);
    EXPECT_FALSE(shown("MediatedBanner"));
}

TEST_F(Banner, OneArrivingAfterHideBannerStaysHidden) {
    mediated().setFill(AdKind::Banner, false);
    facade().ShowBanner();
    facade().HideBanner();
    mediated().setFill(AdKind::Banner, true);
    EXPECT_FALSE(facade().IsBannerShown());
}

TEST_F(Banner, TakesTouchesOnItselfAndNoneBeside) {
    facade().ShowBanner();
    tap("UnderBannerBtn");
    tap("AboveBannerBtn");
    EXPECT_EQ(clicks["UnderBannerBtn"], 0);
    EXPECT_EQ(clicks["AboveBannerBtn"], 1);
    facade().HideBanner();
    tap("UnderBannerBtn");
    EXPECT_EQ(clicks["UnderBannerBtn"], 1);
}

} // namespace
