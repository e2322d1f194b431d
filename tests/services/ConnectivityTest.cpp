/*
 * Tests the connectivity check and the ad requests that pass through it. A check answers its
 * callback with ok and the round trip in milliseconds, or with false and -1 when no reply came in
 * time. One check runs at a time, so what a test asks for before it advances the clock meets a
 * check still under way.
 */
#include <optional>

#include "services/AdRig.h"
#include "support/CaseNames.h"

namespace {

using ad_testing::AdKind;

struct Connectivity : ad_testing::AdTest {};

struct Answer {
    bool ok;
    int ping;
};

struct CheckCase {
    const char* name;
    bool online;
    int roundTripMs;
    bool ok;
    int ping;
};

struct ConnectivityCheck : ad_testing::AdTest, ::testing::WithParamInterface<CheckCase> {};

TEST_P(ConnectivityCheck, IsOkOnlyForAReplyInTimeOfAtMost119Ms) {
    const CheckCase& c = GetParam();
    device().reachable = c.online;
    engine.findComponent<services::PingLink>()->roundTripMs = c.roundTripMs;
    // Stays empty until the callback runs, so the assertion below tells a check that never
    // answered from one that answered "not ok".
    std::optional<Answer> answer;
    probe().CheckInternetConnection([&](bool ok, int ping) { answer = Answer{ok, ping}; });
    advance(10);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->ok, c.ok);
    EXPECT_EQ(answer->ping, c.ping);
}

// 119 is the last value accepted and 120 the first refused. A late reply still reports its
// measured time, as 900 does, whereas a time-out or being offline gives -1.
INSTANTIATE_TEST_SUITE_P(Replies, ConnectivityCheck,
                         ::testing::Values(CheckCase{"quick", true, 50, true, 50},
                                           CheckCase{"just quick enough", true, 119, true, 119},
                                           CheckCase{"slow", true, 120, false, 120},
                                           CheckCase{"very slow but before the time-out", true, 900, false, 900},
                                           CheckCase{"no reply before the time-out", true, 60000, false, -1},
                                           CheckCase{"offline", false, 50, false, -1}),
                         testing_support::NamedCases());

TEST_F(Connectivity, ARequestDuringACheckIsDroppedAndTheNextCheckRunsAfterIt) {
    int first = 0, second = 0, third = 0;
    probe().CheckInternetConnection([&](bool, int) { ++first; });
    // This callback is not queued for later: its count is still 0 after the first check has been
    // answered.
    probe().CheckInternetConnection([&](bool, int) { ++second; });
    advance(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    probe().CheckInternetConnection([&](bool, int) { ++third; });
    advance(1);
    EXPECT_EQ(third, 1);
}

TEST_F(Connectivity, AnAdRequestedWhileTheCheckRunsIsSwallowedWithoutAWord) {
    // The tap starts the check, so the interstitial asked for next finds it running and is
    // dropped, while the rewarded ad goes on to show.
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
