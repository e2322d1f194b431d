// A window session written by the recorder replays headless to the same final picture: a player's
// taps, held for a while, a drag with uneven steps and the back key, then the script the recorder
// wrote, played by the driver in a fresh game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "app/SessionRecorder.h"
#include "app/TempFolder.h"
#include "engine/GameObject.h"
#include "engine/Input.h"

namespace {

constexpr float kFrame = 1.f / 60;

std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A player at the window: every frame told to the recorder, as the window's loop does.
class Player {
public:
    Player(Game& game, SessionRecorder& recorder) : game_(game), recorder_(recorder) {}

    void idle(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
            game_.frame(kFrame);
            recorder_.frame(kFrame);
        }
    }
    engine::Vec2 centre(std::string_view name) {
        engine::GameObject* object = game_.engine().find(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? object->position().xy() : engine::Vec2{};
    }
    // A finger held a little off the centre for a while, as no script would tap.
    void tap(std::string_view name, double hold = 0.15) { tapAt(centre(name) + engine::Vec2{3, -2}, hold); }
    void tapAt(engine::Vec2 at, double hold = 0.15) {
        input().pressPointer(at);
        idle(hold);
        input().movePointer(at + engine::Vec2{1, 1});
        input().releasePointer(at + engine::Vec2{1, 1});
        idle(0.4);
    }
    // Uneven steps: two or three moves some frames, none in others.
    void drag(engine::Vec2 from, engine::Vec2 by, int frames) {
        input().pressPointer(from);
        idle(kFrame);
        for (int i = 1; i <= frames; ++i) {
            if (i % 3 != 0) input().movePointer(from + by * (static_cast<float>(i) / frames));
            idle(kFrame);
        }
        input().releasePointer(from + by);
        idle(0.5);
    }
    void back() {
        input().pressBack();
        idle(0.6);
    }

private:
    engine::Input& input() { return game_.engine().input(); }
    Game& game_;
    SessionRecorder& recorder_;
};

TEST(SessionRecorder, AWindowSessionReplaysHeadlessToTheSameFinalScreenshot) {
    TempFolder window, replay;
    std::ostringstream script;
    {
        GameOptions options;
        options.dataDir = window.path();
        options.seed = 4242;
        Game game(std::move(options));
        SessionRecorder recorder(game, script, 4242);
        game.boot();
        Player player(game, recorder);
        player.idle(5.3);
        player.tap("AcceptBtn"); // a new player's privacy consent
        player.idle(5.4);
        player.tap("DressUpBtn", 0.3);
        player.idle(7.5);
        player.tap("LoadingScreen");
        player.idle(4.5);
        // The dress strip: an item, a drag along it, another item where the drag left it.
        const float strip = player.centre("DeleteLahnga").y;
        player.tapAt({210, strip});
        player.drag({420, strip}, {-380, 0}, 20);
        player.tapAt({0, strip});
        player.back();
        player.idle(1.25);
        recorder.finish();
    }
    const std::string recorded = script.str();
    EXPECT_NE(recorded.find("tap longDressBtns["), std::string::npos) << recorded;
    EXPECT_NE(recorded.find("drag-at "), std::string::npos) << recorded;
    EXPECT_NE(recorded.find("\nback\n"), std::string::npos) << recorded;
    {
        GameOptions options;
        options.dataDir = replay.path();
        options.seed = 1;
        Game game(std::move(options));
        std::istringstream in(recorded);
        std::ostringstream out;
        ASSERT_EQ(ScriptDriver(game).run(in, out), 0) << out.str() << "\n" << recorded;
    }
    const std::string shown = fileBytes(window.path() / SessionRecorder::kFinalScreenshot);
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(shown == fileBytes(replay.path() / SessionRecorder::kFinalScreenshot))
        << "the replay ends on another picture than the session\n" << recorded;
}

} // namespace
