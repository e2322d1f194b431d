/*
 * Checks which addresses DesktopDevice hands to the desktop's opener. A launcher passed to the
 * device records the command instead of starting a program, so nothing really opens. An accepted
 * address gives one xdg-open command and no log line, while a refused one gives no command and one
 * log line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/LinkOpener.h"

namespace {

using Command = std::vector<std::string>;

struct Case {
    std::string url;
    bool opens;
};

// What reaches the browser, and what never leaves the game.
const Case kCases[] = {
    {"https://play.google.com/store/apps/details?id=com.pexwold.fashionstudio", true},
    {"http://fashionstudio.example/privacy", true},
    {"HTTPS://fashionstudio.example/privacy", true},
    {"https://fashionstudio.example/a;b&c=$(id)|`id`", true}, // one argument, no shell: harmless
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"market://details?id=com.pexwold.fashionstudio", false},
    {"--help", false},
    {"", false},
    {"https://", false},
    {"https:///etc/passwd", false},
    {"https://fashionstudio.example/a b", false},
    {"https://fashionstudio.example/\nforged log line", false},
    {"https://" + std::string(3000, 'a') + ".example", false},
};

TEST(DesktopDevice, OpensOnlyWebAddressesThroughXdgOpenWithTheAddressAsItsOneArgument) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.url);
        std::vector<Command> launched;
        platform::DesktopDevice device([&](const Command& command) {
            launched.push_back(command);
            return true;
        });
        // The log is shared by all cases and keeps growing, so each case compares against the
        // count taken just before its own call.
        const auto logged = engine::log().lines().size();
        device.openUrl(c.url);
        if (c.opens) {
            ASSERT_EQ(launched.size(), 1u);
            EXPECT_EQ(launched[0], (Command{"xdg-open", c.url}));
            EXPECT_EQ(engine::log().lines().size(), logged);
        } else {
            EXPECT_TRUE(launched.empty());
            ASSERT_EQ(engine::log().lines().size(), logged + 1);
            EXPECT_NE(engine::log().lines().back().find("only http and https addresses open"), std::string::npos);
            // The address with a line break in it must not split the log message, or its second
            // half would read as an entry of its own.
            EXPECT_EQ(engine::log().lines().back().find('\n'), std::string::npos);
        }
        // Scripts and tests still see what the game asked for.
        EXPECT_EQ(device.openedUrls, std::vector<std::string>{c.url});
    }
}

// The launcher's false means the program did not start. The address itself is acceptable, so the
// message must name the opener and the address, not the refusal used for other schemes.
TEST(DesktopDevice, SaysSoWhenNoOpenerCouldBeStarted) {
    platform::DesktopDevice device([](const Command&) { return false; });
    device.openUrl("https://fashionstudio.example/privacy");
    EXPECT_TRUE(engine::log().contains("xdg-open could not be started to open https://fashionstudio.example/privacy"));
}

} // namespace
