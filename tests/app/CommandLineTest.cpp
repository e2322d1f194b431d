/*
 * Starts the built game as a separate process through the shell and checks its exit code, what it
 * prints and which files it leaves. The fixture writes a short boot script into a temporary
 * folder, playIn turns a data folder into the arguments of a headless run of that script, and
 * runProgram gathers the result. In these tests a run that plays to its end exits with 0 and a
 * refused start with 2.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// code is -1 if the pipe could not be opened or the shell did not exit normally; output holds
// standard output and standard error together.
struct Run {
    int code;
    std::string output;
};

// Runs a program of the game with the given arguments (already quoted for the shell), in the
// environment the prefix sets; a start-up that hangs is stopped after 30 s.
Run runProgram(const std::string& environment, const std::string& program, const std::string& arguments) {
    // timeout ends a hung program with exit code 124, which no test here expects. The program's
    // path is quoted here, while the arguments go to the shell as they are.
    const std::string command = environment + " timeout 30 '" + program + "' " + arguments + " 2>&1";
    Run run{-1, {}};
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    // The output is read to its end before this, as closing the pipe early could break the
    // program's writes. pclose returns a wait status, not the exit code itself.
    int status = ::pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

Run runGame(const std::string& arguments) { return runProgram("", FS_GAME_BINARY, arguments); }

class CommandLineTest : public ::testing::Test {
protected:
    // The members are ready when this body runs, so script() can use folder_. The file is closed
    // at the end of the statement, before a game reads it.
    CommandLineTest() { std::ofstream(script()) << "boot\nexpect-scene LogoIntro\n"; }
    fs::path script() const { return folder_ / "boot.fss"; }
    std::string playIn(const fs::path& data, const std::string& more = "") {
        return "--headless --data-dir '" + data.string() + "' --script '" + script().string() + "' " + more;
    }
    TempFolder temp_;
    const fs::path& folder_ = temp_.path();
};

// To the shell '' is an empty argument, so an empty value and a missing one are tried separately.
// The script's path serves as a data folder that is really a file, and a folder as a script that
// cannot be read.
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
    for (const auto& c : cases) {
        auto run = runGame(c.arguments);
        EXPECT_EQ(run.code, 2) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.arguments << "\n" << run.output;
    }
}

TEST_F(CommandLineTest, FreshEmptiesOnlyAFolderOfTheGamesOwnFiles) {
    const fs::path data = folder_ / "data";
    // The first run fills the folder, so --fresh has the game's own files to empty.
    ASSERT_EQ(runGame(playIn(data)).code, 0);
    std::ofstream(data / "shot.png") << "x";
    auto run = runGame(playIn(data, "--fresh"));
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_FALSE(fs::exists(data / "shot.png"));

    std::ofstream(data / "thesis.odt") << "a player's own work";
    run = runGame(playIn(data, "--fresh"));
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.output.find("--fresh refuses to empty"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(data / "thesis.odt"));
    // One foreign file stops the whole clearing, so the game's store must survive as well.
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
        const fs::path data = folder_ / (std::string("data-") + c.name);
        fs::create_directories(data);
        ASSERT_EQ(::mkfifo((data / c.name).c_str(), 0644), 0);
        // Replaces the fixture's script under the same path, which playIn passes on. The coins
        // give the store something to save; only the cases that cannot save expect the toast.
        std::ofstream(script()) << "load EventSelection\npref-set TotalCoins int 5\nframes 2\n"
                                << (c.saves ? "" : "expect-toast \"Progress can't be saved right now\"\n");
        auto run = runGame(playIn(data));
        EXPECT_EQ(run.code, 0) << run.output;
        EXPECT_TRUE(fs::is_fifo(data / c.name));
    }
}

// What only prints works anywhere: without a display, beside other arguments, before any folder.
TEST_F(CommandLineTest, HelpAndVersionAnswerWithoutADisplayOrAnything) {
    const fs::path data = folder_ / "never-made";
    for (const std::string& arguments : std::vector<std::string>{"--help", "--headless --help", "--data-dir '" + data.string() + "' --help"}) {
        auto run = runProgram("env -u DISPLAY -u WAYLAND_DISPLAY", FS_GAME_BINARY, arguments);
        EXPECT_EQ(run.code, 0) << arguments;
        EXPECT_NE(run.output.find("usage: fashion-studio"), std::string::npos) << run.output;
    }
    auto run = runProgram("env -u DISPLAY", FS_GAME_BINARY, "--version");
    EXPECT_EQ(run.code, 0);
    // The whole output is compared, so a warning on standard error would fail this too.
    EXPECT_EQ(run.output, "fashion-studio " FS_VERSION "\n");
    EXPECT_FALSE(fs::exists(data));
}

// A binary copied away from its assets would play as empty boxes: it names where it looked.
TEST_F(CommandLineTest, ABinaryWithoutItsAssetsSaysWhereItLookedAndExits2) {
    const fs::path lone = folder_ / "bin" / "fashion-studio";
    fs::create_directories(lone.parent_path());
    // copy_file keeps the permissions, so the copy can be run. The two places it must name are
    // assets beside the binary and share/fashion-studio beside its bin folder.
    fs::copy_file(FS_GAME_BINARY, lone);
    const fs::path data = folder_ / "data";
    auto run = runProgram("", lone.string(), playIn(data));
    EXPECT_EQ(run.code, 2) << run.output;
    EXPECT_NE(run.output.find("cannot find the game's pictures, sounds and fonts"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find((folder_ / "bin" / "assets").string()), std::string::npos) << run.output;
    EXPECT_NE(run.output.find((folder_ / "share" / "fashion-studio").string()), std::string::npos) << run.output;
    // The missing assets must be noticed before the data folder is made.
    EXPECT_FALSE(fs::exists(data));
}

// Without --data-dir the store stays in the data folder, the log goes to the state folder.
TEST_F(CommandLineTest, WithoutADataDirTheLogGoesToTheXdgStateFolder) {
    // HOME gets a path that must stay unmade: with the XDG folders set, nothing may fall back to
    // it.
    const std::string environment = "env HOME='" + (folder_ / "home").string() + "' XDG_DATA_HOME='" +
                                    (folder_ / "data").string() + "' XDG_STATE_HOME='" + (folder_ / "state").string() +
                                    "' XDG_CACHE_HOME='" + (folder_ / "cache").string() + "'";
    auto run = runProgram(environment, FS_GAME_BINARY, "--headless --script '" + script().string() + "'");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_TRUE(fs::exists(folder_ / "data" / "fashion-studio" / "prefs.db"));
    EXPECT_TRUE(fs::exists(folder_ / "state" / "fashion-studio" / "fashion-studio.log"));
    EXPECT_FALSE(fs::exists(folder_ / "data" / "fashion-studio" / "fashion-studio.log"));
    EXPECT_TRUE(fs::is_directory(folder_ / "cache" / "fashion-studio"));
    EXPECT_FALSE(fs::exists(folder_ / "home"));
}

} // namespace
