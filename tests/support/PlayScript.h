#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "support/HeadlessRig.h"

namespace testing_support {

struct ScriptOutcome {
    int code;
    std::string output;
};

// Plays a driver script against a fresh game (a session of its own) in a data folder of this
// test's own; `before` may prepare the game first.
inline ScriptOutcome playScript(const std::string& script, const std::function<void(Game&)>& before = {}) {
    auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    auto dir = std::filesystem::temp_directory_path() /
               ("fs-script-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ScriptOutcome outcome;
    {
        GameOptions options;
        options.dataDir = dir;
        options.seed = 1;
        Game game(std::move(options));
        if (before) before(game);
        std::istringstream in(script);
        std::ostringstream out;
        outcome.code = ScriptDriver(game).run(in, out);
        outcome.output = out.str();
    }
    std::filesystem::remove_all(dir);
    return outcome;
}

// A script and the one line the driver must answer it with.
struct ScriptCase {
    std::string script;
    std::string message;
};

// Plays each script and checks its exit code (1 a failed expectation, 2 a line that cannot run)
// and its whole output.
inline void expectEachAnswers(const std::vector<ScriptCase>& cases, int code) {
    for (auto& c : cases) {
        auto outcome = playScript(c.script);
        EXPECT_EQ(outcome.code, code) << c.script;
        EXPECT_EQ(outcome.output, c.message + "\n") << c.script;
    }
}

} // namespace testing_support
