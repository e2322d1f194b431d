/*
 * Asks for two toasts at once and checks that they queue, last two seconds apiece and let taps
 * through.
 */
#include "services/AdRig.h"

namespace {

struct Toasts : ad_testing::AdTest {};

TEST_F(Toasts, EachToastShowsForTwoSecondsInTheOrderAskedAndTouchesPassThrough) {
    device().showToast("Sorry,No Video Available");
    device().showToast("No, Network Available");
    testing_support::runFrames(engine, 1);
    ASSERT_TRUE(shown("Toast"));
    EXPECT_EQ(text("Toast"), "Sorry,No Video Available");
    tap("PlayBtn"); // lies under the toast
    EXPECT_EQ(clicks["PlayBtn"], 1);
    advance(1.5);
    EXPECT_EQ(text("Toast"), "Sorry,No Video Available");
    // The clock is at about 2.5 s, half a second into the second toast; at 4.5 s both are over.
    advance(1);
    EXPECT_EQ(text("Toast"), "No, Network Available");
    advance(2);
    EXPECT_FALSE(shown("Toast"));
}

} // namespace
