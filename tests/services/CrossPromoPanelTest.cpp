/*
 * Puts the promotion card into the real main menu scene and works its buttons through pointer
 * input instead of calling click. The catalogue comes from files written to the cache beforehand,
 * so the tests need no download, and the picture can be saved for a look by eye.
 */
#include <cstdlib>

#include "platform/Screenshot.h"
#include "scenes/MainMenuScene.h"
#include "services/CrossPromoRig.h"
#include "assets/BuiltAssets.h"

namespace {

using namespace cross_promo_testing;

// The main menu with its promotion card, over a cached catalogue.
struct PromotionPanel : CrossPromoTest {
    // Takes the place of openPanel for the real menu. The assets and the promotion are set up
    // before the scene is built, and the tick at the end lets the panel start.
    void openMenu() {
        testing_support::useBuiltAssets(engine.resources());
        services::installCrossPromotion(engine, settings);
        receiveShowAds();
        testing_support::openScene(engine, buildMainMenuScene);
        engine.tick(1.f / 60.f);
    }
    // Looked at by hand: FS_SCREENSHOTS=<folder> keeps the picture.
    void keepScreenshot(const std::string& name) {
        if (const char* folder = std::getenv("FS_SCREENSHOTS")) {
            EXPECT_TRUE(platform::writeScreenshot(engine, fs::path(folder) / name));
        }
    }
};

TEST_F(PromotionPanel, ShowsACachedAppsIconAndBothButtonsOpenItsStorePage) {
    settings.configFileUrl = ""; // shows the cache only
    cache(descriptor(4, {R"({"AppTitle":"Nails","IconUrl":"","Id":"com.pexwold.nails"})"}), {icon(kBlue)});
    openMenu();
    ASSERT_TRUE(runUntil([&] { return engine.find("PromoWindow")->activeInHierarchy(); }));
    keepScreenshot("promotion-panel.png");
    EXPECT_TRUE(engine.find("PromoImage")->activeInHierarchy());

    for (const char* button : {"PlayBtn", "OkBtn"}) {
        // Press and release each get a frame of their own, so the button sees a whole click at its
        // centre.
        auto centre = engine.find(button)->position();
        engine.input().pressPointer({centre.x, centre.y});
        engine.tick(1.f / 60.f);
        engine.input().releasePointer({centre.x, centre.y});
        engine.tick(1.f / 60.f);
    }
    EXPECT_EQ(engine.device().openedUrls, (std::vector<std::string>(2, "https://store.example/details?id=com.pexwold.nails")));
}

TEST_F(PromotionPanel, WithNothingCachedAndNothingDownloadedTheCardStaysAway) {
    settings.configFileUrl = "";
    openMenu();
    settle();
    // Asks for activeSelf because the card itself has to be off, not just hidden by a parent.
    EXPECT_FALSE(engine.find("PromoWindow")->activeSelf());
}

} // namespace
