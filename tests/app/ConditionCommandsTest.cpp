/*
 * Runs short scripts that set device and remote conditions. Bad values must stop the run with code
 * 2 and a reason, and good ones must turn up in the fields and prefs that depend on them.
 */
#include <gtest/gtest.h>

#include "support/PlayScript.h"

namespace {

using testing_support::expectEachAnswers;
using testing_support::playScript;

TEST(ConditionCommands, WordsOutsideTheirVocabularyAreErrorsWithTheReason) {
    expectEachAnswers(
        {
            {"remote colour red", "ERROR line 1: expected KEY fashionModel, showAds or OpenAppads, got \"colour\""},
            {"remote showAds yes", "ERROR line 1: expected true or false, got \"yes\""},
            {"screen 0 1920", "ERROR line 1: a screen needs a positive width and height"},
            {"screen wide 1920", "ERROR line 1: not a whole number: \"wide\""},
            {"memory -1", "ERROR line 1: memory needs a positive number of MB"},
        },
        2);
}

// The remote value is set before boot so that it is in place during launch; the prefs are checked
// after four seconds of play.
TEST(ConditionCommands, TheDeviceConditionsReachWhatReadsThem) {
    auto outcome = playScript(
        "screen 1536 2048\nexpect-field DeviceProfile.screenWidth 1536\n"
        "memory 1024\nexpect-field DeviceProfile.systemMemoryMB 1024\n"
        "remote fashionModel 2\nboot\nadvance 4\nexpect-pref GameLaunch 0\nexpect-pref MedelFashion 1\n");
    EXPECT_EQ(outcome.output, "OK\n");
}

} // namespace
