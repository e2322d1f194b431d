/*
 * Checks the consent panel and the delayed start of the ad networks. The first test installs the
 * ad services, opens a scene with the panel and follows one consent from the question to the
 * stored PrivacyPolicy value. The parameterised test needs no panel: it calls CallAdsNow while the
 * device is offline, runs the engine, brings the device online and looks at which networks have an
 * interstitial loaded.
 */
#include "core/GameSession.h"
#include "services/AdRig.h"
#include "services/AdServices.h"
#include "services/AdsInitilizer.h"
#include "services/PrivacyPanel_CB.h"

namespace {

using ad_testing::AdKind;

// A facade whose networks wait for the consent, on a screen with the consent panel.
struct Consent : ::testing::Test {
    GameSession session;
    engine::Engine engine;
    PrivacyPanel_CB* privacy = nullptr;
    int accepted = 0;

    void install() {
        services::installAdServices(engine);
        testing_support::openScene(engine, [this](engine::Scene& scene) {
            auto& menu = scene.createObject("Menu");
            auto& panel = menu.addChild("PPPanel");
            // Starts hidden, so a visible panel can only come from ShowPolicy.
            panel.setActive(false);
            privacy = &menu.addComponent<PrivacyPanel_CB>();
            privacy->PPPanel = &panel;
            privacy->OnAcceptPolicy.addListener([this] { ++accepted; });
        });
    }
    bool panelShown() { return engine.find("PPPanel")->activeSelf(); }
};

TEST_F(Consent, AskedOnceThenRememberedAndWebsiteOpensThePrivacyPage) {
    install();
    privacy->ShowPolicy();
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(accepted, 0);
    privacy->VisitWebsite();
    EXPECT_EQ(engine.device().openedUrls.back(), AssignAdIds_CB::instance->privacypolicy);
    privacy->AcceptOurPrivacyPolicy();
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(engine.prefs().getInt("PrivacyPolicy"), 1);
    // With the value stored, ShowPolicy skips the panel but still tells the listeners, so accepted
    // goes from 1 to 2. Code that waits for OnAcceptPolicy therefore goes on even when no question
    // is asked.
    privacy->ShowPolicy();
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(accepted, 2);
}

struct StartCase {
    const char* name;
    bool lowEnd;
    int memoryMB;
    bool mediatedStarts;
};

class NetworkStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(NetworkStart, StartsAfterASecondOnlineAndSkipsTheMediatedOnALowEndPhone) {
    auto& c = GetParam();
    GameSession session;
    engine::Engine engine;
    services::AdSettings settings;
    settings.SetLowEndDevices = c.lowEnd;
    services::installAdServices(engine, settings);
    auto& facade = *AssignAdIds_CB::instance;
    // The memory is weighed before the networks are asked to start. At 2100 MB the low-end setting
    // stays and the mediated network is left out; at 2101 MB it is cleared and both start.
    facade.fitToMemory(c.memoryMB);
    engine.device().reachable = false;

    engine.find("AdServices")->getComponent<AdsInitilizer>()->CallAdsNow();
    testing_support::runSeconds(engine, 20);
    EXPECT_FALSE(facade.staticNetwork->isLoaded(AdKind::Interstitial));
    engine.device().reachable = true;
    // 20 s offline and 11.5 s online make 31.5 s, half a second past the second look at 31 s.
    testing_support::runSeconds(engine, 11.5); // looked again 30 s after the first look at 1 s
    EXPECT_TRUE(facade.staticNetwork->isLoaded(AdKind::Interstitial));
    EXPECT_EQ(facade.mediatedNetwork->isLoaded(AdKind::Interstitial), c.mediatedStarts);
    EXPECT_FALSE(AdsInitilizer::PersonlizedAds());
}

INSTANTIATE_TEST_SUITE_P(Memory, NetworkStart,
                         ::testing::Values(StartCase{"not_low_end", false, 1024, true},
                                           StartCase{"low_end_with_little_memory", true, 2100, false},
                                           StartCase{"low_end_setting_cleared_by_2101_MB", true, 2101, true}),
                         [](auto& info) { return std::string(info.param.name); });

} // namespace
