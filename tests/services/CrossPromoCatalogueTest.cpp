/*
 * Runs the cross promotion against a loopback HTTP server and a cache folder on disk. A test
 * serves a descriptor and its icons, may fill the cache beforehand, opens the panel and runs
 * frames until the awaited state is reached. It then compares the cached files, the requests the
 * server saw, the picture on show and the addresses opened. The later tests feed the cache with
 * replies, files and links that must not be accepted or followed, partly by calling the cache
 * functions without a panel.
 */
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "services/CrossPromoRig.h"
#include "support/BombPng.h"

namespace {

using namespace cross_promo_testing;

struct Catalogue : CrossPromoTest {};

TEST_F(Catalogue, AFirstDownloadCachesTheCatalogueLeavingOutTheOwnAppAndShowsOneOfTheOthers) {
    // Building an entry with app() also serves its icon, the own app's included. The two icon
    // requests counted below thus show that the own icon was not asked for, not that it could not
    // be had.
    auto text = descriptor(1, {app("com.pexwold.a", "a", kRed), app(kOwnApp, "own", kGreen), app("com.pexwold.b", "b", kBlue)});
    server.serve("/catalogue.json", {.body = text});
    auto& panel = openPanel();

    ASSERT_TRUE(runUntil([&] { return promoShown(); }));
    EXPECT_TRUE(logged("SelfCrossPromo: First time file load"));
    EXPECT_EQ(cachedDescriptor(), text);
    // Icons are numbered by the kept apps: b follows a although the own app stood between them.
    EXPECT_EQ(cachedIcon(0), icon(kRed));
    EXPECT_EQ(cachedIcon(1), icon(kBlue));
    EXPECT_FALSE(cachedIcon(2));
    EXPECT_EQ(iconRequests(), 2);

    // AppsCount counts the entries as listed, the own app included, while Items holds the kept
    // ones: here 3 against 2. An index into Items must therefore not be drawn from AppsCount.
    ASSERT_EQ(panel._currentDesc->AppsCount, 3);
    const auto& shown = panel._currentDesc->Items.at(panel.randomNumberofApps);
    EXPECT_EQ(panel.id, shown.Id);
    auto* image = engine.find("PromoImage")->getComponent<engine::Image>();
    ASSERT_TRUE(image->sprite);
    // The icons are of one colour each, so a single pixel tells which app's picture is on show and
    // whether it belongs to the chosen id.
    EXPECT_EQ(image->sprite->pixel(0, 0), panel.id == "com.pexwold.a" ? kRed : kBlue);

    // Both buttons lead to the same store page, hence the same address twice.
    panel.PlayBtn->click();
    panel.OkBtn->click();
    EXPECT_EQ(engine.device().openedUrls,
              (std::vector<std::string>{"https://store.example/details?id=" + panel.id, "https://store.example/details?id=" + panel.id}));
}

TEST_F(Catalogue, ADownloadOfTheCachedVersionIsIgnored) {
    auto cached = descriptor(3, {app("com.pexwold.a", "a", kRed)});
    cache(cached, {icon(kRed)});
    // Same version 3 but another app and colour, so a wrongly accepted download would change both
    // the descriptor and icon 0.
    server.serve("/catalogue.json", {.body = descriptor(3, {app("com.pexwold.z", "z", kGreen)})});
    openPanel();

    ASSERT_TRUE(runUntilLogged("SelfCrossPromo: Downloaded version is not new."));
    // The log line only tells that the descriptor was judged. The extra frames give a wrongly
    // started icon download time to show up before its absence is checked.
    settle();
    EXPECT_EQ(cachedDescriptor(), cached);
    EXPECT_EQ(cachedIcon(0), icon(kRed));
    EXPECT_EQ(iconRequests(), 0);
    EXPECT_TRUE(promoShown()); // the cache shows at once
}

TEST_F(Catalogue, ANewerCatalogueWithFewerAppsDeletesTheSurplusIconsAndDownloadsTheRestAgain) {
    cache(descriptor(1, {app("com.pexwold.a", "a", kRed), app("com.pexwold.b", "b", kGreen), app("com.pexwold.c", "c", kBlue)}),
          {icon(kRed), icon(kGreen), icon(kBlue)});
    // App b moves from slot 1 to slot 0 and turns from green to blue. Neither the red icon left in
    // slot 0 nor b's old green one can pass for the new download.
    auto newer = descriptor(2, {app("com.pexwold.b", "b2", kBlue)});
    server.serve("/catalogue.json", {.body = newer});
    openPanel();

    // Waits for both, because the descriptor and the icon come from separate requests and one may
    // be in the cache before the other.
    ASSERT_TRUE(runUntil([&] { return cachedDescriptor() == newer && cachedIcon(0) == icon(kBlue); }));
    EXPECT_FALSE(cachedIcon(1));
    EXPECT_FALSE(cachedIcon(2));
    // The full listing also shows that no temporary file stays behind.
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"Pexwold_SelfCrossPromo.json", "SelfCrossPromo_0.png"}));
}

TEST_F(Catalogue, ANewerCatalogueWithNoAppsHidesThePromotionAndItsButtonsLeadNowhere) {
    cache(descriptor(1, {app("com.pexwold.a", "a", kRed)}), {icon(kRed)});
    auto empty = descriptor(2, {});
    server.serve("/catalogue.json", {.body = empty});
    auto& panel = openPanel();
    EXPECT_TRUE(promoShown()); // the cache shows at once

    // The cached descriptor is replaced first; the frames of settle then let the panel and the
    // icon files follow before they are checked.
    ASSERT_TRUE(runUntil([&] { return cachedDescriptor() == empty; }));
    settle();
    EXPECT_FALSE(promoShown());
    EXPECT_FALSE(cachedIcon(0));
    panel.PlayBtn->click();
    panel.OkBtn->click();
    EXPECT_TRUE(engine.device().openedUrls.empty()) << "no link to the dropped app";
}

TEST_F(Catalogue, WithShowAdsOffNothingIsDownloadedAndThePromotionStaysHidden) {
    // Must be set before openPanel, which passes the value on to the remote switches.
    showAds = false;
    cache(descriptor(1, {app("com.pexwold.a", "a", kRed)}), {icon(kRed)});
    server.serve("/catalogue.json", {.body = descriptor(2, {app("com.pexwold.b", "b", kBlue)})});
    openPanel();
    settle();
    // Not even the descriptor is asked for, although a newer one is served, and the filled cache
    // is not shown either.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(promoShown());
}

TEST_F(Catalogue, WithAnEmptyAddressTheDownloadFailsAndOnlyTheCacheShows) {
    // Set before the first openPanel, which hands the settings over on installation; both blocks
    // below run with it.
    settings.configFileUrl = "";
    {
        SCOPED_TRACE("no cache");
        openPanel();
        ASSERT_TRUE(runUntil([&] { return services::SelfCrossPromotionHandler::_updatesChecked() && logged("SelfCrossPromo: URL"); }));
        EXPECT_FALSE(promoShown());
        EXPECT_FALSE(cachedDescriptor());
    }
    {
        SCOPED_TRACE("a cache");
        // Filled only after the first block has seen an empty folder, so the second opening
        // differs from the first by the cache alone.
        cache(descriptor(1, {app("com.pexwold.a", "a", kRed)}), {icon(kRed)});
        auto& panel = openPanel();
        ASSERT_TRUE(runUntil([&] { return promoShown() && services::SelfCrossPromotionHandler::_updatesChecked(); }));
        settle();
        EXPECT_EQ(panel.id, "com.pexwold.a");
        EXPECT_EQ(panel._currentDesc->Version, 1);
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(Catalogue, AStoreIdThatIsNoPackageNameNeverReachesAnAddressOrAFile) {
    // The icons of the refused apps are served under harmless names, so their missing requests
    // come from the store ids and not from bad icon addresses.
    server.serve("/catalogue.json", {.body = descriptor(1, {app("../x", "dots", kRed), app("a b", "space", kRed),
                                                            app("x;rm", "semicolon", kRed), app("com.pexwold.good", "good", kBlue)})});
    auto& panel = openPanel();
    ASSERT_TRUE(runUntil([&] { return promoShown(); }));
    settle();
    EXPECT_EQ(panel._currentDesc->Items.size(), 1u);
    EXPECT_EQ(panel.id, "com.pexwold.good");
    // The exact list leaves room for no further request, and the one good app, listed fourth, gets
    // slot 0 since slots count kept apps.
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"/catalogue.json", "/icons/good.png"}));
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"Pexwold_SelfCrossPromo.json", "SelfCrossPromo_0.png"}));
    for (const char* id : {"../x", "a b", "x;rm"}) EXPECT_TRUE(logged(std::string("left out an app with the store id \"") + id));
    panel.PlayBtn->click();
    EXPECT_EQ(engine.device().openedUrls, std::vector<std::string>{"https://store.example/details?id=com.pexwold.good"});
}

// A segment may not be empty, which refuses the empty text, a dot at either end and two dots in a
// row, while a name without a dot passes. Letters are ASCII only, as é shows, and the percent sign
// is refused, so an encoded slash cannot pass either.
TEST(PackageName, IsDotSeparatedSegmentsOfLettersDigitsAndUnderscores) {
    struct Case {
        const char* id;
        bool ok;
    } cases[] = {{"com.pexwold.a", true}, {"A_1.b2", true}, {"single", true}, {"", false},    {".a", false},
                 {"a.", false},           {"a..b", false},  {"../x", false},  {"a b", false}, {"x;rm", false},
                 {"a/b", false},          {"a%2F", false},  {"é.a", false}};
    for (auto& c : cases) EXPECT_EQ(services::isPackageName(c.id), c.ok) << c.id;
}

} // namespace

namespace {

using namespace cross_promo_testing;

struct CatalogueIcons : CrossPromoTest {};

// Only a PNG of at most 1024 x 1024 is kept as an icon: a page, a program, an empty reply or a
// small file claiming a huge picture is refused before it reaches the cache.
TEST_F(CatalogueIcons, OnlyAPngWithinTheIconSizeIsKept) {
    // 20000 x 20000 is 400 million pixels, about 1.6 GB at four bytes each if it were decoded, so
    // the claimed size has to be judged before decoding.
    const auto bomb = testing_support::onebitPng(20000, 20000);
    // The literal is split after \x7f because a hex escape takes in every hex digit that follows,
    // and the E of ELF is one.
    const std::string replies[] = {"<html><body>moved</body></html>", std::string("\x7f" "ELF\x02\x01\x01", 7), "",
                                   std::string(bomb.begin(), bomb.end()), icon(kRed)};
    std::string apps;
    // The entries are put together by hand because app() would serve a proper PNG for each.
    for (int i = 0; i < 5; ++i) {
        const std::string path = "/icons/" + std::to_string(i) + ".png";
        server.serve(path, {.body = replies[i]});
        apps += std::string(i ? "," : "") + R"({"AppTitle":"a","IconUrl":")" + server.url(path) + R"(","Id":"com.pexwold.a)" +
                std::to_string(i) + "\"}";
    }
    server.serve("/catalogue.json", {.body = R"({"Version":1,"AppsList-Android":[)" + apps + "]}"});
    openPanel();
    // Only reply 4 is valid. Its arrival does not prove that the other four are finished, so
    // settle follows. It also keeps slot 4: refused icons do not move the later ones up.
    ASSERT_TRUE(runUntil([&] { return cachedIcon(4).has_value(); }));
    settle();
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(cachedIcon(i)) << "reply " << i;
    EXPECT_TRUE(logged("is not a PNG icon of at most 1024 x 1024; not kept"));
}

// An icon planted in the cache is judged as a download is: a huge claimed picture is never
// decoded, and a FIFO in its place is not waited on.
TEST_F(CatalogueIcons, ACachedIconBeyondTheLimitOrAFifoShowsNothingAndHangsNothing) {
    const auto bomb = testing_support::onebitPng(20000, 20000);
    const std::string text = descriptor(1, {app("com.pexwold.a", "a", kRed), app("com.pexwold.b", "b", kBlue)});
    cache(text, {std::string(bomb.begin(), bomb.end())});
    // cache() was given one icon, so the path of slot 1 is still free; mkfifo fails on an existing
    // path. Opening a FIFO for reading normally blocks until a writer comes, which would hang the
    // test here.
    ASSERT_EQ(::mkfifo(utils::GetImagePath(folder, 1).c_str(), 0600), 0);
    EXPECT_FALSE(utils::GetSprite(settings.files, folder, 0));
    EXPECT_FALSE(utils::GetSprite(settings.files, folder, 1));
}

// The cache's temporary file is made anew beside its file: a link planted where it would go is
// never written through.
TEST_F(CatalogueIcons, ALinkPlantedBesideTheCacheIsNeverWrittenThrough) {
    std::ofstream(folder / "victim.txt") << "keep";
    // Both names are fixed ones a writer might use for its temporary file. Opening either for
    // writing in the ordinary way would follow the link and replace the text in victim.txt.
    for (const char* planted : {"Pexwold_SelfCrossPromo.json.part", "Pexwold_SelfCrossPromo.json.tmp"})
        fs::create_symlink(folder / "victim.txt", folder / planted);
    ASSERT_TRUE(utils::WriteWhole(settings.files, utils::GetSettingsFilePath(folder), "{}"));
    EXPECT_EQ(cachedDescriptor(), "{}");
    std::ifstream victim(folder / "victim.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "keep");
}

} // namespace
