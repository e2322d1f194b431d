/*
 * Plays short scripts through the game's script driver and checks the code and the exact text that
 * come back. Splitting a line into words is tested first on its own, without a game; the later
 * tests hand whole scripts to playScript or tables of them to expectEachAnswers. A run that gets
 * through gives 0 and ends its output with OK. An expectation that does not hold gives a FAIL line
 * and goes with 1, while a line that cannot be carried out gives an ERROR line and goes with 2.
 * Two tests also pass playScript a function that adds a scene for the script to load.
 */
#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/ScriptLine.h"
#include "engine/Button.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "support/PlayScript.h"

namespace {

using testing_support::expectEachAnswers;
using testing_support::playScript;

// One script line and the words it must split into, in order and without their quotes.
struct Split {
    std::string line;
    std::vector<std::string> words;
};

// The rows fix the quoting rules: a # starts a comment only outside quotes, so the sixth row keeps
// "x # not a comment" as one word, and "" still counts as a word, which is how a script can set an
// empty string. Tabs and runs of spaces separate words alike, and a trailing carriage return is
// dropped, so lines ending in CRLF read the same.
const Split kSplits[] = {
    {"", {}},
    {"   # only a comment", {}},
    {"tap MakeUpBtn", {"tap", "MakeUpBtn"}},
    {"expect-text Title \"Fashion Studio\"  # why", {"expect-text", "Title", "Fashion Studio"}},
    {"pref-set MyId string \"\"", {"pref-set", "MyId", "string", ""}},
    {"set A.b \"x # not a comment\"", {"set", "A.b", "x # not a comment"}},
    {"\ttabs\tand  spaces\r", {"tabs", "and", "spaces"}},
};

class ScriptLineSplit : public ::testing::TestWithParam<Split> {};

TEST_P(ScriptLineSplit, SplitsWordsQuotesAndComments) {
    // A blank or comment-only line must give a list without words, which is a different answer
    // from the failed result of an unclosed quote.
    EXPECT_EQ(splitScriptLine(GetParam().line), GetParam().words) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(Lines, ScriptLineSplit, ::testing::ValuesIn(kSplits));

// The whole line is refused instead of returning the words before the quote; the driver reports
// this as "a double quote is left open".
TEST(ScriptLine, AnUnclosedQuoteIsNoLine) { EXPECT_FALSE(splitScriptLine("expect-text Title \"open")); }

// An expectation that holds prints nothing, so OK is the entire output.
TEST(ScriptDriver, ARunThroughSaysOk) {
    auto outcome = playScript("boot\nexpect-scene LogoIntro\n");
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(outcome.output, "OK\n");
}

TEST(ScriptDriver, MalformedLinesAreErrorsWithTheirLineAndReason) {
    expectEachAnswers(
        {
            {"jump", "ERROR line 1: unknown command \"jump\""},
            {"boot\n\ntap Nobody", "ERROR line 3: no object named \"Nobody\""},
            {"advance soon", "ERROR line 1: not a number: \"soon\""},
            {"tap", "ERROR line 1: usage: tap OBJECT (OBJECT is missing)"},
            {"tap A B", "ERROR line 1: usage: tap OBJECT (unexpected \"B\")"},
            {"expect-text Title \"unclosed", "ERROR line 1: a double quote is left open"},
            {"pref-set Key float 1", "ERROR line 1: expected int or string, got \"float\""},
            {"pref-set Key int 1.5", "ERROR line 1: not a whole number: \"1.5\""},
            {"boot\ncall NoSuchThing Go", "ERROR line 2: no live component \"NoSuchThing\""},
            {"boot\ncall LoadScene Fly", "ERROR line 2: LoadScene has no handler \"Fly\""},
            {"set GameManager.Nothing 1", "ERROR line 1: GameManager has no field \"Nothing\""},
            {"set GameManager.FreeMode maybe", "ERROR line 1: cannot set GameManager.FreeMode to \"maybe\""},
            {"load Atlantis", "ERROR line 1: no scene named \"Atlantis\""},
            {"clock set yesterday", "ERROR line 1: expected clock set YYYY-MM-DDTHH:MM:SS"},
            {"expect-file ../../etc/passwd", "ERROR line 1: expected a path inside the data folder, got \"../../etc/passwd\""},
            {"screenshot ../shot.png", "ERROR line 1: expected a path inside the data folder, got \"../shot.png\""},
            {"screenshot /tmp/shot.png", "ERROR line 1: expected a path inside the data folder, got \"/tmp/shot.png\""},
            {"screenshot \"\"", "ERROR line 1: expected a path inside the data folder, got \"\""},
        },
        2);
}

// What would hang the run or reach undefined behaviour is refused with the word that was wrong.
TEST(ScriptDriver, NumbersThatCannotBePlayedAreErrors) {
    // Two checks are told apart by their messages: nan and inf are refused as not being numbers,
    // while 1e30 and -1 are read as numbers and then fail the range. A number must also use up its
    // whole word, so "12abc" is not taken as 12.
    expectEachAnswers(
        {
            {"advance nan", "ERROR line 1: not a number: \"nan\""},
            {"advance inf", "ERROR line 1: not a number: \"inf\""},
            {"advance 1e30", "ERROR line 1: expected a number from 0 to 3600, got \"1e30\""},
            {"advance -1", "ERROR line 1: expected a number from 0 to 3600, got \"-1\""},
            {"frames 2000000000", "ERROR line 1: expected a number of frames from 0 to 216000, got \"2000000000\""},
            {"clock advance nan", "ERROR line 1: not a number: \"nan\""},
            {"clock advance -inf", "ERROR line 1: not a number: \"inf\""},
            {"clock advance 1e30", "ERROR line 1: expected a number from 0 to 876600, got \"1e30\""},
            {"seed 12abc", "ERROR line 1: not a whole number: \"12abc\""},
            {"load EventSelection\ndrag CoinsAre nan 0 1", "ERROR line 2: not a number: \"nan\""},
        },
        2);
}

TEST(ScriptDriver, FailedExpectationsShowExpectedAndActual) {
    // Texts are compared as written, so "00" does not match "09". A missing pref is reported as
    // absent without quotes, which keeps it distinct from a string holding that word. The "." row
    // names the data folder itself, which exists but must not pass as a file.
    expectEachAnswers(
        {
            {"load EventSelection\nexpect-text CoinsAre \"09\"", "FAIL line 2: CoinsAre text: expected \"09\", actual \"00\""},
            {"expect-pref TotalCoins 5", "FAIL line 1: pref \"TotalCoins\": expected \"5\", actual absent"},
            {"pref-set A int 3\nexpect-pref-range A 4 9", "FAIL line 2: pref \"A\": expected 4..9, actual 3"},
            {"pref-set A string x\nexpect-pref-absent A", "FAIL line 2: pref \"A\": expected absent, actual \"x\""},
            {"boot\nexpect-scene Studio", "FAIL line 2: scene: expected \"Studio\", actual \"LogoIntro\""},
            {"load EventSelection\nexpect-position MyPic 1 2", "FAIL line 2: MyPic position: expected (1, 2), actual (0, 250)"},
            {"expect-field GameManager.Scoring 3", "FAIL line 1: GameManager.Scoring: expected \"3\", actual \"0\""},
            {"expect-log \"never said\"", "FAIL line 1: no log line contains \"never said\""},
            {"expect-file nothing.png", "FAIL line 1: no file \"nothing.png\" in the data folder"},
            {"expect-file .", "FAIL line 1: no file \".\" in the data folder"},
        },
        1);
}

TEST(ScriptDriver, CallsHandlersAndPrintsFields) {
    auto outcome = playScript("load SelectionFreeMode\ncall SelectionSceneTovel RightClick\nprint GameManager.RightCounter\npref-set K int 7\nprint pref K\n"
                        "print pref Missing\n");
    EXPECT_EQ(outcome.code, 0);
    // Printed values come out in script order ahead of OK. Printing a missing pref shows (absent)
    // and is no failure, so the code stays 0.
    EXPECT_EQ(outcome.output, "GameManager.RightCounter = 2\nK = 7\nMissing = (absent)\nOK\n");
}

// A press that opens another scene takes the pressed object away with the old one.
struct OpensOnPress final : engine::Behaviour<OpensOnPress>, engine::PointerDownHandler {
    static constexpr std::string_view kTypeName = "OpensOnPress";
    void onPointerDown(const engine::PointerEvent&) override { engine().scenes().load("EventSelection"); }
};

TEST(ScriptDriver, ATapWhosePressReplacesTheSceneReleasesWhereItPressed) {
    // The added function has to register the scene before the script's first line runs, or "load
    // Door" would find no such scene. Looking the door up again for the release would fail once
    // its scene is gone, so a code of 0 shows that the tap got through both halves.
    auto outcome = playScript("load Door\ntap Door\nexpect-scene EventSelection\n", [](Game& game) {
        game.engine().scenes().add("Door", [](engine::Scene& scene) {
            auto& door = scene.createObject("Door");
            door.size = {200, 200};
            door.addComponent<engine::Image>();
            door.addComponent<OpensOnPress>();
        });
    });
    EXPECT_EQ(outcome.code, 0) << outcome.output;
}

// A player's finger cannot reach what stands beside the screen, however it is shown.
TEST(ScriptDriver, ATapOffTheCanvasFails) {
    // Only the centre decides: the object is 130 wide around x = 710, so it spans 645 to 775, yet
    // the message gives the centre as the reason. The image and button make it an otherwise
    // ordinary tap target.
    auto outcome = playScript("load Beside\ntap Beside\n", [](Game& game) {
        game.engine().scenes().add("Beside", [](engine::Scene& scene) {
            auto& beside = scene.createObject("Beside");
            beside.localPosition = {710, -20, 0};
            beside.size = {130, 130};
            beside.addComponent<engine::Image>();
            beside.addComponent<engine::Button>();
        });
    });
    EXPECT_EQ(outcome.code, 1);
    EXPECT_EQ(outcome.output, "FAIL line 2: cannot tap \"Beside\": its centre (710, -20) is off the canvas\n");
}

TEST(ScriptDriver, ScreenshotWritesADecodablePng) {
    // Both commands take their path from the data folder, so the last line looks for the file just
    // where the screenshot was written.
    auto outcome = playScript("boot\nscreenshot shot.png\nexpect-file shot.png\n");
    EXPECT_EQ(outcome.code, 0) << outcome.output;
}

} // namespace
