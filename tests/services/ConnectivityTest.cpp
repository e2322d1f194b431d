#include <optional>

#include "engine/Log.h"
#include "services/AdRig.h"

namespace {

using ad_testing::AdKind;
using ad_testing::AdRig;

struct Connectivity : ad_testing::AdTest {};

struct Answer {
    bool ok;
    int ping;
};

TEST(ConnectivityCheck, IsOkOnlyForAReplyInTimeOfAtMost119Ms) {
    struct Case {
        const char* name;
        bool online;
        int roundTripMs;
        bool ok;
        int ping;
    } cases[] = {
        {"quick", true, 50, true, 50},
        {"just quick enough", true, 119, true, 119},
        {"slow", true, 120, false, 120},
        {"very slow but before the time-out", true, 900, false, 900},
        {"no reply before the time-out", true, 60000, false, -1},
        {"offline", false, 50, false, -1},
    };
    for (auto& c : cases) {
        AdRig rig;
        rig.device().reachable = c.online;
        rig.engine.findComponent<services::PingLink>()->roundTripMs = c.roundTripMs;
        std::optional<Answer> answer;
        rig.probe().CheckInternetConnection([&](bool ok, int ping) { answer = Answer{ok, ping}; });
        rig.advance(10);
        ASSERT_TRUE(answer) << c.name;
        EXPECT_EQ(answer->ok, c.ok) << c.name;
        EXPECT_EQ(answer->ping, c.ping) << c.name;
    }
}

TEST_F(Connectivity, ARequestDuringACheckIsDroppedAndTheNextCheckRunsAfterIt) {
    int first = 0, second = 0, third = 0;
    probe().CheckInternetConnection([&](bool, int) { ++first; });
    probe().CheckInternetConnection([&](bool, int) { ++second; });
    advance(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    probe().CheckInternetConnection([&](bool, int) { ++third; });
    advance(1);
    EXPECT_EQ(third, 1);
}

TEST_F(Connectivity, AnAdRequestedWhileTheCheckRunsIsSwallowedWithoutAWord) {
    tap("RewardBtn");
    facade().CallInterstitialAd(Adspref::Menu, false);
    advance(1);
    EXPECT_TRUE(shown("MediatedRewarded"));
    EXPECT_EQ(shownCount(AdKind::Interstitial), 0);
    EXPECT_TRUE(device().toasts.empty());
    EXPECT_EQ(failures, 0);
}

TEST_F(Connectivity, ATimedOutCheckNamesTheAddressInTheLog) {
    device().reachable = false;
    probe().CheckInternetConnection([](bool, int) {});
    advance(4);
    EXPECT_TRUE(logged("no reply from " + services::AdSettings{}.pingAddress));
}

} // namespace
