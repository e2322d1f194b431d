#include "app/desktop/DesktopLoop.h"

#include <chrono>
#include <iostream>
#include <string>
#include <thread>

#include "app/Game.h"
#include "app/RunLoop.h"
#include "engine/Resources.h"
#include "platform/AssetFolder.h"
#include "platform/WorkerPool.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlWindow.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr platform::Size kCanvas{1080, 1920};
// The window's surface has no vsync: this cap sets the pace.
constexpr auto kShortestFrame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
// In the background the game only listens for the player's return: a tenth of a second is soon enough.
constexpr auto kPausedPoll = std::chrono::milliseconds(100);

} // namespace

int runDesktopLoop(Game& game, platform::SdlAudio& sound, SessionRecorder* recorder) {
    std::string error;
    auto window = platform::SdlWindow::open(kCanvas, platform::assetFolder() / "app" / "icon.png", &error);
    if (!window) {
        std::cerr << "fashion-studio: no window (" << error << ")" << std::endl;
        return 1;
    }
    RunLoop loop(game, *window);
    if (recorder) loop.record(*recorder);
    loop.onPause([&sound](bool paused) { sound.pause(paused); });
    // Pictures decode on workers while the loaders wait, and late ones never hold a frame.
    game.engine().resources().decodeInBackground([](std::function<void()> work) { platform::WorkerPool::shared().post(std::move(work)); });
    game.boot();

    auto last = Clock::now();
    for (;;) {
        const auto start = Clock::now();
        const float seconds = std::chrono::duration<float>(start - last).count();
        last = start;
        if (!loop.frame(seconds)) break;
        std::this_thread::sleep_until(start + (loop.paused() ? kPausedPoll : kShortestFrame));
    }
    return 0;
}
