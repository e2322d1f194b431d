#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "core/GameSession.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/WebRequests.h"
#include "platform/ShownFrame.h"
#include "platform/SettableClock.h"

// The running game with its platform: the store in the data folder, the clock, sound, the
// device and the art, and every scene registered. The window, the script driver and the demo
// all drive one of these.
struct GameOptions {
    std::filesystem::path dataDir;
    std::optional<std::uint64_t> seed;
    // The sound device; without one, sounds are only recorded (headless runs).
    std::function<std::unique_ptr<engine::AudioOut>(const std::filesystem::path& assetFolder)> makeAudio;
    // A desktop game hands shared pictures to the desktop's viewer and links to its browser; a
    // headless one only records them.
    bool opensFiles = false;
    // The phone around the game; without one, its requests are only recorded.
    std::function<std::unique_ptr<engine::Device>()> makeDevice = {};
    // The log's folder (default: the data folder) and the folder of pictures waiting to be
    // shared (default: cache/ in the data folder).
    std::filesystem::path logDir = {};
    std::filesystem::path cacheDir = {};
    // The window's and the page's wall clock is the system's; a headless game's moves only with
    // its frames and the driver's clock commands.
    bool systemClock = false;
};

class Game {
public:
    explicit Game(GameOptions options);
    ~Game();

    engine::Engine& engine() { return *engine_; }
    platform::SettableClock& clock() { return *clock_; }
    const std::filesystem::path& dataDir() const { return options_.dataDir; }

    // Starts as at launch, with the scene at build index 0.
    void boot();
    // The player came back to the game from another app or the task bar.
    void cameToForeground();
    // One frame of the given real seconds.
    void frame(float seconds) { engine_->tick(seconds); }
    // The current frame in a texture (photos): a copy of the window's when it drew it at that size.
    void render(engine::Texture& canvas);
    // Where the window tells which canvas it drew.
    platform::ShownFrame& shownFrame() { return shown_; }
    // Renders the current frame to a PNG file; false with a reason on failure.
    bool screenshot(const std::filesystem::path& file, std::string* error = nullptr);

private:
    GameOptions options_;
    GameSession session_; // outlives the engine: scenes torn down at exit may still read it
    std::unique_ptr<platform::SettableClock> clock_;
    std::unique_ptr<engine::PrefStore> prefs_;
    std::unique_ptr<engine::AudioOut> audio_;
    std::unique_ptr<engine::Device> device_;
    std::unique_ptr<engine::Resources> resources_;
    std::unique_ptr<engine::WebRequests> web_; // outlives the engine: its workers finish first
    platform::ShownFrame shown_;
    std::unique_ptr<engine::Engine> engine_;
};
