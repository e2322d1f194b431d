/*
 * Starts the built game as a separate process through the shell and judges it by its exit code and
 * printed text. The fixture gives each test a temporary folder with a short boot script, and
 * playIn builds the arguments that run this script headless over a chosen data folder. The tests
 * cover refused arguments, emptying a data folder, and FIFOs standing where the game's files
 * belong.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct Run {
    int code;
    std::string output;
};

// Runs the game with the given arguments (already quoted for the shell); a start-up that hangs
// is stopped after 30 s.
Run runGame(const std::string& arguments) {
    // Errors are merged into the same pipe, so the tests can search one text. When timeout has to
    // stop the game it exits with 124, so a hang shows up as a wrong code.
    const std::string command = "timeout 30 " + std::string(FS_GAME_BINARY) + " " + arguments + " 2>&1";
    // Starts at -1, which no normal exit gives, so a pipe that could not be opened is not taken
    // for a result.
    Run run{-1, {}};
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    int status = ::pclose(pipe);
    // pclose returns a wait status, not the exit code, so the code must be extracted from it. An
    // end by signal has no exit code and is reported as -1.
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class CommandLineTest : public ::testing::Test {
protected:
    CommandLineTest() { std::ofstream(script()) << "boot\nexpect-scene LogoIntro\n"; }
    fs::path script() const { return folder_ / "boot.fss"; }
    // Single quotes keep a path with spaces together as one shell word; a path holding a single
    // quote itself would break the command.
    std::string playIn(const fs::path& data, const std::string& more = "") {
        return "--headless --data-dir '" + data.string() + "' --script '" + script().string() + "' " + more;
    }
    TempFolder temp_;
    const fs::path& folder_ = temp_.path();
};

TEST_F(CommandLineTest, WrongArgumentsAreNamedAndExit2) {
    struct Case {
        std::string arguments;
        std::string says;
    } cases[] = {
        {"--seed 12abc", "--seed takes a whole number, got \"12abc\""},
        {"--seed", "--seed needs a value"},
        {"--data-dir ''", "--data-dir needs a value, got \"\""},
        {"--script ''", "--script needs a value, got \"\""},
        {"--colour pink", "unknown argument \"--colour\""},
        {"--fresh", "--fresh needs --data-dir"},
        {"--data-dir '" + script().string() + "'", "cannot use the data folder \"" + script().string() + "\""},
        {"--data-dir /proc/fashion-studio", "cannot use the data folder \"/proc/fashion-studio\""},
        {"--headless --data-dir '" + (folder_ / "data").string() + "' --script '" + folder_.string() + "'",
         "ERROR line 0: cannot read script"},
    };
    // The message may stand anywhere in the output, so other log lines do not disturb the check.
    // The script file doubles as a data folder that cannot work, because it is a regular file.
    for (const auto& c : cases) {
        auto run = runGame(c.arguments);
        EXPECT_EQ(run.code, 2) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.arguments << "\n" << run.output;
    }
}

TEST_F(CommandLineTest, FreshEmptiesOnlyAFolderOfTheGamesOwnFiles) {
    const fs::path data = folder_ / "data";
    // The first run creates the data folder with the game's files in it, so the later --fresh runs
    // have something to empty.
    ASSERT_EQ(runGame(playIn(data)).code, 0);
    std::ofstream(data / "shot.png") << "x";
    auto run = runGame(playIn(data, "--fresh"));
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_FALSE(fs::exists(data / "shot.png"));

    // One foreign file is enough for a refusal, and the refusal must come before anything is
    // deleted: prefs.db has to survive as well.
    std::ofstream(data / "thesis.odt") << "a player's own work";
    run = runGame(playIn(data, "--fresh"));
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.output.find("--fresh refuses to empty"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(data / "thesis.odt"));
    EXPECT_TRUE(fs::exists(data / "prefs.db"));
}

// A FIFO in place of the log or the store would hang the start-up if it were opened. Without
// its store the game plays on and tells the player, once, that progress is not being saved.
TEST_F(CommandLineTest, AFifoInTheDataFolderIsLeftAloneAndPlayGoesOn) {
    struct Case {
        const char* name;
        bool saves;
    } cases[] = {{"fashion-studio.log", true}, {"prefs.db", false}, {"prefs.db.lock", false}};
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case keeps one case's FIFO out of the next.
        const fs::path data = folder_ / (std::string("data-") + c.name);
        fs::create_directories(data);
        // Nothing holds the other end of the FIFO, so a plain blocking open for reading or writing
        // would wait until the timeout.
        ASSERT_EQ(::mkfifo((data / c.name).c_str(), 0644), 0);
        // Replaces the fixture's boot script. Setting a pref gives the game something to save, and
        // the toast is expected just in the cases where the store cannot be used.
        std::ofstream(script()) << "load EventSelection\npref-set TotalCoins int 5\nframes 2\n"
                                << (c.saves ? "" : "expect-toast \"Progress can't be saved right now\"\n");
        auto run = runGame(playIn(data));
        EXPECT_EQ(run.code, 0) << run.output;
        // The FIFO must still be one afterwards, neither deleted nor replaced by a regular file.
        EXPECT_TRUE(fs::is_fifo(data / c.name));
    }
}

} // namespace
