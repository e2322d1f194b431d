/*
 * Runs short scripts of ad commands and compares the exact text they answer with. Wording errors
 * go with the number 2 and failed expectations with 1, while a script that passes ends with code
 * 0. Since whole messages are compared, any change to a command's wording has to be repeated here.
 */
#include <gtest/gtest.h>

#include "app/Game.h"
#include "services/AssignAdIds_CB.h"
#include "support/PlayScript.h"

namespace {

using testing_support::expectEachAnswers;
using testing_support::playScript;

// Each script has one thing wrong, and its message names the rejected word or says that an
// argument is missing.
TEST(AdCommands, WordsOutsideTheirVocabularyAreErrorsWithTheReason) {
    expectEachAnswers(
        {
            {"ads cloud banner on", "ERROR line 1: expected NETWORK static or mediated, got \"cloud\""},
            {"ads mediated video on", "ERROR line 1: expected KIND banner, interstitial, rewarded or appopen, got \"video\""},
            {"ads static banner maybe", "ERROR line 1: expected on or off, got \"maybe\""},
            {"ads static banner", "ERROR line 1: usage: ads static|mediated banner|interstitial|rewarded|appopen on|off (an argument is missing)"},
            {"ping fast", "ERROR line 1: not a whole number: \"fast\""},
            {"ping -5", "ERROR line 1: a ping cannot take a negative time"},
            {"expect-banner shown", "ERROR line 1: expected visible or hidden, got \"shown\""},
            {"expect-ads banner 1", "ERROR line 1: expected KIND interstitial, rewarded or appopen, got \"banner\""},
            {"expect-ads rewarded some", "ERROR line 1: not a whole number: \"some\""},
        },
        2);
}

TEST(AdCommands, FailedExpectationsShowExpectedAndActual) {
    expectEachAnswers(
        {
            {"expect-banner visible", "FAIL line 1: banner: expected visible, actual hidden"},
            {"consented\ncall AssignAdIds_CB ShowBanner\nexpect-banner hidden", "FAIL line 3: banner: expected hidden, actual visible"},
            {"expect-ads interstitial 1", "FAIL line 1: interstitial ads shown: expected 1, actual 0"},
            {"expect-event Coins", "FAIL line 1: no analytics event contains \"Coins\""},
        },
        1);
}

TEST(AdCommands, ExpectEventFindsTheEventWithItsOnePair) {
    // The callback sends the event that the script then looks for. Quotes keep the text with its
    // spaces as one argument, written as the event name followed by key=value.
    auto outcome = playScript("expect-event \"Rewarded Video 2xCoins=DressUpTovel\"\n",
                        [](Game&) { AssignAdIds_CB::instance->SendAnalytics("Rewarded Video", "2xCoins", "DressUpTovel"); });
    EXPECT_EQ(outcome.code, 0) << outcome.output;
}

} // namespace
