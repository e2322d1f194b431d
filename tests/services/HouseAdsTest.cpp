/*
 * Tests what the ad cards show when the networks fill them with house ads. A catalogue and icons
 * are written to a temporary cache, the promotion is installed on it, and ads are shown through
 * the mediated network or the facade. With other games to offer, the cards take turns through them
 * and link to their store pages; without any, they take turns through styling tips that open
 * nothing. The last test follows the countdown of a rewarded card up to its single reward.
 */
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/CrossPromoSettingsFile.h"
#include "app/TempFolder.h"
#include "services/AdRig.h"
#include "support/CaseNames.h"
#include "services/CrossPromoLink.h"
#include "services/HouseCard.h"
#include "services/RemoteSwitches.h"
#include "services/SelfCrossPromoUtils.h"

namespace {

namespace fs = std::filesystem;
namespace utils = services::SelfCrossPromoUtils;
using ad_testing::AdKind;

constexpr const char* kStore = "https://store.example/details?id=";
// Seconds an interstitial is left up before its close button is tapped.
constexpr double kInterstitialCloses = 3.1;
// Seconds left after closing, so that the next interstitial is loaded before it is shown.
constexpr double kNextAdLoads = 1.1;

// The ad services with the catalogue's cache in a data folder of the test's own: what a player
// has once the catalogue was downloaded on an earlier start.
struct HouseAds : ad_testing::AdTest {
    TempFolder data;

    // The files are written before the promotion is installed on their folder. The own app id
    // keeps its default, which has to match the Fashion Studio entry of the catalogues below. The
    // icon indices are slots of the kept apps: 0 is Dress Up Party, 1 Nail Salon and 2 Hair
    // Studio. RemoteSwitches must already have an instance, as none is made here.
    void installCatalogue(const std::string& descriptor, const std::vector<int>& iconIndices, bool showAds = true) {
        services::CrossPromoSettings settings;
        settings.files = dataFolderCacheFiles();
        utils::WriteWhole(settings.files, utils::GetSettingsFilePath(data.path()), descriptor);
        for (int index : iconIndices) {
            // Three pixels wide, so a test can recognise the cached icon by its width.
            auto png = engine::Texture(3, 2, engine::Rgba{200, 80, 150, 255}).encodePng();
            utils::WriteWhole(settings.files, utils::GetImagePath(data.path(), index), std::string(png.begin(), png.end()));
        }
        settings.dataFolder = data.path();
        settings.storePagePrefix = kStore;
        services::installCrossPromotion(engine, settings);
        services::RemoteSwitches::instance->set("showAds", showAds ? "true" : "false");
    }

    // Shows the mediated network's interstitial and reads what its card shows.
    const services::HouseAd& showInterstitial() {
        EXPECT_TRUE(mediated().show(AdKind::Interstitial));
        frames(1);
        return object("MediatedInterstitial").getComponent<services::HouseCard>()->shown();
    }
    // The order matters: wait, tap, then wait for the next ad. One turn takes 3.1 + 1.1 = 4.2 s.
    void closeInterstitial() {
        advance(kInterstitialCloses);
        tap("MediatedInterstitial/AdClose");
        advance(kNextAdLoads);
    }
};

// Three other games, the running app left out; the last has no icon cached and is not shown.
constexpr const char* kCatalogue = R"({"Version": 2, "AppsList-Android": [
    {"AppTitle": "Dress Up Party", "IconUrl": "https://cdn.example/0.png", "Id": "com.pexwold.dressupparty"},
    {"AppTitle": "Fashion Studio", "IconUrl": "https://cdn.example/own.png", "Id": "com.pexwold.fashionstudio"},
    {"AppTitle": "Nail Salon", "IconUrl": "https://cdn.example/1.png", "Id": "com.pexwold.nailsalon"},
    {"AppTitle": "Hair Studio", "IconUrl": "https://cdn.example/2.png", "Id": "com.pexwold.hairstudio"}]})";

TEST_F(HouseAds, TheDevelopersOtherGamesTakeTurnsAndTheirCallToActionOpensTheirStorePage) {
    installCatalogue(kCatalogue, {0, 1});
    // Hair Studio is kept as the third app but has no icon in slot 2, so the turn goes from Nail
    // Salon straight back to Dress Up Party.
    const std::string shownInTurn[] = {"Dress Up Party", "Nail Salon", "Dress Up Party"};
    for (const auto& title : shownInTurn) {
        SCOPED_TRACE(title);
        EXPECT_EQ(showInterstitial().title, title);
        EXPECT_EQ(text("MediatedInterstitial/AdTitle"), title);
        EXPECT_EQ(text("MediatedInterstitial/AdHeading"), "More from our studio");
        EXPECT_TRUE(shown("MediatedInterstitial/AdFrame"));
        auto* picture = object("MediatedInterstitial/AdPicture").getComponent<engine::Image>();
        ASSERT_TRUE(picture->sprite);
        EXPECT_EQ(picture->sprite->width(), 3); // the cached icon itself
        closeInterstitial();
    }

    // The fourth showing, so it is Nail Salon's turn again, and its page is the one expected
    // below.
    showInterstitial();
    tap("MediatedInterstitial/AdAction");
    ASSERT_FALSE(device().openedUrls.empty());
    EXPECT_EQ(device().openedUrls.back(), std::string(kStore) + "com.pexwold.nailsalon");
    EXPECT_TRUE(shown("MediatedInterstitial")); // the card stays until closed, as an ad does
}

TEST_F(HouseAds, TheBannerShowsAGameAndATapOnItOpensItsPage) {
    installCatalogue(kCatalogue, {0, 1});
    facade().ShowBanner();
    ASSERT_TRUE(shown("MediatedBanner"));
    EXPECT_EQ(text("MediatedBanner/AdTitle"), "Dress Up Party");
    EXPECT_TRUE(shown("MediatedBanner/AdAction"));
    // The tap goes to the banner itself and not to its action button; the whole banner is the
    // link.
    tap("MediatedBanner");
    ASSERT_EQ(device().openedUrls.size(), 1u);
    EXPECT_EQ(device().openedUrls[0], std::string(kStore) + "com.pexwold.dressupparty");
    // Shown again, it is the next one; staying shown, it keeps what it shows.
    facade().ShowBanner();
    EXPECT_EQ(text("MediatedBanner/AdTitle"), "Dress Up Party");
    // Hiding is what ends a turn: the repeated ShowBanner above kept Dress Up Party, while showing
    // after a hide moves on to Nail Salon.
    facade().HideBanner();
    facade().ShowBanner();
    EXPECT_EQ(text("MediatedBanner/AdTitle"), "Nail Salon");
}

struct TipCase {
    const char* name;
    const char* descriptor; // null: no catalogue at all
    bool showAds;
};

struct HouseAdTips : HouseAds, ::testing::WithParamInterface<TipCase> {};

TEST_P(HouseAdTips, WithNoOtherGameToShowTheStylingTipsTakeTurnsAndOpenNothing) {
    const TipCase& c = GetParam();
    // Both icon slots are filled in each case that has a descriptor, so a missing icon cannot be
    // the reason why no game is shown.
    if (c.descriptor) installCatalogue(c.descriptor, {0, 1}, c.showAds);
    std::vector<std::string> titles;
    for (int turn = 0; turn < 3; ++turn) {
        const auto& ad = showInterstitial();
        EXPECT_EQ(ad.heading, "Style tip");
        EXPECT_FALSE(ad.title.empty());
        EXPECT_FALSE(ad.line.empty());
        EXPECT_FALSE(shown("MediatedInterstitial/AdAction"));
        EXPECT_FALSE(shown("MediatedInterstitial/AdFrame"));
        // A copy, since the card behind ad is filled anew on the next turn.
        titles.push_back(ad.title);
        // On a game's card a tap may lead to the store; on a tip it must not, which is checked
        // after the last turn.
        tap("MediatedInterstitial/AdCard");
        closeInterstitial();
    }
    // Only neighbouring turns have to differ; the third tip may be the first one again.
    EXPECT_NE(titles[0], titles[1]);
    EXPECT_NE(titles[1], titles[2]);
    EXPECT_TRUE(device().openedUrls.empty());
}

// The case switched off uses the same catalogue that gives games in the tests above, so the switch
// alone makes the difference. The damaged one is cut off in the middle of a key and has to lead to
// tips as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, HouseAdTips,
    ::testing::Values(TipCase{"no catalogue", nullptr, true},
                      TipCase{"catalogue switched off", kCatalogue, false},
                      TipCase{"only the running app listed",
                              R"({"Version": 1, "AppsList-Android": [{"AppTitle": "Fashion Studio", "IconUrl": "https://cdn.example/0.png", "Id": "com.pexwold.fashionstudio"}]})",
                              true},
                      TipCase{"damaged catalogue", "{\"Version\": 1, \"AppsList-Andr", true}),
    testing_support::NamedCases());

TEST_F(HouseAds, ARewardedCardCountsDownToItsRewardAndPaysOnlyAtTheEnd) {
    int rewards = 0;
    ASSERT_TRUE(mediated().show(AdKind::Rewarded, [&] { ++rewards; }));
    frames(1);
    EXPECT_EQ(text("MediatedRewarded/AdRewardCountdown"), "Your reward in 5");
    // About 2.5 s of the 5 are left, and the card shows 3, so the remaining time is rounded up.
    advance(2.5);
    EXPECT_EQ(text("MediatedRewarded/AdRewardCountdown"), "Your reward in 3");
    EXPECT_EQ(rewards, 0);
    // 2.5 and 2.6 make 5.1 s, just past the end, and the reward is paid once.
    advance(2.6);
    EXPECT_EQ(text("MediatedRewarded/AdRewardCountdown"), "Reward earned!");
    EXPECT_EQ(rewards, 1);
    // The countdown belongs to the rewarded card; the interstitial's own one stays hidden.
    EXPECT_FALSE(shown("MediatedInterstitial/AdRewardCountdown"));
}

} // namespace
