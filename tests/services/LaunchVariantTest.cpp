/*
 * Checks how the splash turns the remote switch "fashionModel" into a stored launch variant, and
 * how the switches take in their file. Each test installs the ad services on a fresh engine before
 * it uses RemoteSwitches::instance. In the variant cases the prefs and switches are in place
 * before the scene opens, because one frame later the decision is already read back. "GameLaunch"
 * holds the variant, and "MedelFashion" becomes 1 once it is decided.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/AbTestingSet.h"
#include "services/AdServices.h"
#include "services/RemoteSwitches.h"
#include "support/TestScene.h"

namespace {

// The two "Before" fields are stored ahead of the splash and the last two are expected after it.
// In "decided_0_stays_0" the switch says "1", but "MedelFashion" is already 1, so "GameLaunch"
// stays 0.
struct VariantCase {
    const char* name;
    std::optional<std::string> fashionModel; // nullopt: the switch never came
    bool reachable = true;
    bool configReady = true;
    int medelFashionBefore = 0;
    int gameLaunchBefore = 0;
    int gameLaunch;
    int medelFashion;
};

class LaunchVariant : public ::testing::TestWithParam<VariantCase> {};

TEST_P(LaunchVariant, SplashDecidesFromTheRemoteSwitch) {
    auto& c = GetParam();
    engine::Engine engine;
    services::installAdServices(engine);
    engine.device().reachable = c.reachable;
    engine.prefs().setInt("MedelFashion", c.medelFashionBefore);
    engine.prefs().setInt("GameLaunch", c.gameLaunchBefore);
    auto& remote = *services::RemoteSwitches::instance;
    // A load without a file still counts as finished: the missing switch then decides for variant
    // 0, while the unready case skips this line and leaves "MedelFashion" at 0.
    if (c.configReady) remote.load(std::nullopt);
    if (c.fashionModel) remote.set("fashionModel", *c.fashionModel);

    testing_support::openScene(engine, [](engine::Scene& scene) { scene.createObject("Splash").addComponent<AbTestingSet>(); });
    testing_support::runFrames(engine, 1);

    EXPECT_EQ(engine.prefs().getInt("GameLaunch"), c.gameLaunch);
    EXPECT_EQ(engine.prefs().getInt("MedelFashion"), c.medelFashion);
}

INSTANTIATE_TEST_SUITE_P(
    Remote, LaunchVariant,
    ::testing::Values(VariantCase{"one_is_variant_1", "1", true, true, 0, 0, 1, 1},
                      VariantCase{"two_is_variant_0_and_decided", "2", true, true, 0, 0, 0, 1},
                      VariantCase{"zero_is_variant_0_and_decided", "0", true, true, 0, 0, 0, 1},
                      VariantCase{"missing_is_variant_0_and_decided", std::nullopt, true, true, 0, 0, 0, 1},
                      VariantCase{"unreachable_is_variant_0_undecided", "1", false, true, 0, 0, 0, 0},
                      VariantCase{"unready_is_variant_0_undecided", std::nullopt, true, false, 0, 0, 0, 0},
                      // A decision once made is not revisited, whichever way it went.
                      VariantCase{"decided_0_stays_0", "1", true, true, 1, 0, 0, 1},
                      VariantCase{"decided_1_stays_1", "2", true, true, 1, 1, 1, 1}),
    [](auto& info) { return std::string(info.param.name); });

TEST(RemoteSwitches, MalformedFileIsLoggedAndLeavesEveryDefault) {
    engine::Engine engine;
    services::installAdServices(engine);
    auto& remote = *services::RemoteSwitches::instance;
    // The text breaks off inside "true". The "fashionModel" before it is complete, yet it is not
    // taken either, so a bad file never applies in part.
    remote.load(std::string("{\"fashionModel\": \"1\", \"showAds\": tru"));
    // A failed load also ends the waiting, so readiness says nothing about whether switches came.
    EXPECT_TRUE(remote.ready());
    EXPECT_EQ(remote.text("fashionModel", "0"), "0");
    EXPECT_FALSE(remote.flag("showAds"));
    EXPECT_TRUE(engine::log().contains("remote.json is not JSON"));
}

// A file nested thousands deep once overflowed the stack at every start; such a file, or one too
// large, is refused like a malformed one.
TEST(RemoteSwitches, AFileBeyondTheLimitsIsLoggedAndIgnored) {
    engine::Engine engine;
    services::installAdServices(engine);
    auto& remote = *services::RemoteSwitches::instance;
    const std::string deep = std::string(30'000, '[') + std::string(30'000, ']'); // within the size limit
    // About 60,000 bytes, under the 65,536 allowed, so it is the depth that gets this file
    // refused.
    remote.load(R"({"fashionModel": "2", "showAds": )" + deep + "}");
    EXPECT_TRUE(engine::log().contains("remote.json is nested more than 16 levels deep, ignored"));
    // The 70,000 letters plus 51 bytes before and 2 after them make the 70,053 in the message.
    // This file is valid JSON, so its size alone is the reason.
    remote.load(R"({"fashionModel": "2", "showAds": true, "padding": ")" + std::string(70'000, 'x') + "\"}");
    EXPECT_TRUE(engine::log().contains("remote.json is 70053 bytes, more than 65536, ignored"));
    // Checked after both loads: each file carried a "fashionModel" of "2", and neither got
    // through.
    EXPECT_EQ(remote.text("fashionModel", "0"), "0");
    EXPECT_FALSE(remote.flag("showAds"));
}

TEST(RemoteSwitches, FileGivesStringsAndBooleans) {
    engine::Engine engine;
    services::installAdServices(engine);
    auto& remote = *services::RemoteSwitches::instance;
    remote.load(std::string(R"({"fashionModel": "2", "showAds": true, "OpenAppads": false})"));
    EXPECT_EQ(remote.text("fashionModel", "0"), "2");
    EXPECT_TRUE(remote.flag("showAds"));
    EXPECT_FALSE(remote.flag("OpenAppads"));
}

} // namespace
