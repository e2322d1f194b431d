/*
 * Builds the platform pieces first, then the engine on raw pointers to them, then the scenes and
 * services on the engine. The options choose between real and headless versions of the clock,
 * sound and device. After construction, boot loads the first scene and frames drive the engine.
 * Teardown runs the other way: the engine goes while its services still exist.
 */
#include "app/Game.h"

#include <fcntl.h>
#include <unistd.h>

#include <iostream>

#include "app/ServiceWiring.h"
#include "engine/Log.h"
#include "app/CrossPromoSettingsFile.h"
#include "photo/GeneralScript.h"
#include "scenes/SceneMusic.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/FetchWebRequests.h"
#else
#include "platform/CurlWebRequests.h"
#endif
#include "platform/AssetFolder.h"
#include "platform/DataFolder.h"
#include "platform/ChildProcess.h"
#include "platform/LinkOpener.h"
#include "platform/PlayerStore.h"
#include "platform/PngFiles.h"
#include "platform/SceneMemory.h"
#include "platform/Screenshot.h"
#include "platform/SystemClock.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessClock.h"
#include "scenes/Scenes.h"
#include "services/AdServices.h"
#include "services/CrossPromoLink.h"
#include "services/ResumeAd.h"

namespace {

constexpr const char* kCannotSave = "Progress can't be saved right now";

// The log file takes every line too, unless something other than a plain file is in its place.
void addLogFile(engine::Log& log, const std::filesystem::path& path) {
    std::string error;
    // O_APPEND puts each write at the file's end, so earlier sessions' lines are kept.
    int fd = platform::openPlainFile(path, O_WRONLY | O_APPEND, error);
    if (fd < 0) {
        log.write("Log: not writing " + path.string() + " (" + error + ")");
        return;
    }
    // Copies of the sink share this one descriptor, which is closed when the last copy goes, at
    // the latest sink clearing.
    auto file = std::shared_ptr<int>(new int(fd), [](int* f) {
        ::close(*f);
        delete f;
    });
    // The newline joins the text first, so line and ending go out in one write. A failed write is
    // ignored and costs the file that line.
    log.addSink([file](std::string_view line) {
        std::string text(line);
        text += '\n';
        (void)!::write(*file, text.data(), text.size());
    });
}

} // namespace

Game::Game(GameOptions options) : options_(std::move(options)) {
    platform::useOneHeap();
    auto& log = engine::log();
    log.clearSinks();
    log.addSink([](std::string_view line) { std::cerr << line << "\n"; });
    // Both defaults derive from the data folder and must be filled in before the log file is
    // opened and the services are wired.
    if (options_.logDir.empty()) options_.logDir = options_.dataDir;
    if (options_.cacheDir.empty()) options_.cacheDir = options_.dataDir / "cache";
    addLogFile(log, options_.logDir / "fashion-studio.log");

    prefs_ = platform::openPlayerStore(options_.dataDir);
    // The device does not exist yet, but the callback reads device_ only when it runs. The hold
    // below lasts until the constructor ends, by which time device_ is set.
    prefs_->onSaveFailure([this] { device_->showToast(kCannotSave); });
    // Everything the start-up writes is saved at once, when the game is ready.
    engine::PrefStore::Hold startUp(*prefs_);
    // The clock and sound are built before the engine, so game time reads 0 until there is one.
    auto gameSeconds = [this] { return engine_ ? engine_->time().unscaledTime : 0.0; };
    if (options_.systemClock) clock_ = std::make_unique<platform::SystemClock>();
    else clock_ = std::make_unique<platform::HeadlessClock>(platform::SystemClock().localTicks(), gameSeconds);
    if (options_.makeAudio) audio_ = options_.makeAudio(platform::assetFolder());
    else audio_ = std::make_unique<platform::HeadlessAudio>(gameSeconds);
    // A supplied device wins over opensFiles; with neither, the plain engine device is used.
    if (options_.makeDevice) device_ = options_.makeDevice();
    else if (options_.opensFiles) device_ = std::make_unique<platform::DesktopDevice>(platform::launch);
    else device_ = std::make_unique<engine::Device>();
    resources_ = std::make_unique<engine::Resources>();
    resources_->setLoader([root = platform::assetFolder()](std::string_view path) { return platform::readInstalledFile(root / path); });

    // The engine gets bare pointers, so Game must keep these five objects alive for as long as the
    // engine exists.
    engine_ = std::make_unique<engine::Engine>(
        engine::Services{prefs_.get(), clock_.get(), audio_.get(), device_.get(), resources_.get()});
    if (options_.seed) engine_->random().seed(*options_.seed);
    engine_->setSceneChangeHook(platform::releaseAfterSceneChange);
    registerScenes(engine_->scenes());
    installSceneMusic(*engine_);
    GeneralScript::install(*engine_);
    services::installAdServices(*engine_);
    // Must follow the install calls above: the wiring looks its components up on the engine and
    // silently skips those it does not find.
    wirePlatformServices(*engine_, options_.dataDir, options_.cacheDir, options_.opensFiles, [this](engine::Texture& screen) { render(screen); });
#ifdef __EMSCRIPTEN__
    web_ = std::make_unique<platform::FetchWebRequests>();
#else
    web_ = std::make_unique<platform::CurlWebRequests>();
#endif
    services::installCrossPromotion(*engine_, {.web = web_.get(), .dataFolder = options_.dataDir,
                                               .configFileUrl = readCrossPromoUrl(options_.dataDir),
                                               .files = dataFolderCacheFiles()});
}

Game::~Game() {
    // Reset by hand so that it is gone before the steps below; the other members are destroyed
    // only after this body.
    engine_.reset();
    platform::waitForPictureWorkers(); // a photo being written is finished, never left half a file
    prefs_->onSaveFailure({});  // the store's last save comes after the device is gone
    engine::log().clearSinks();
}

void Game::boot() { engine_->scenes().load(0); }

void Game::cameToForeground() {
    // Without a ResumeAd component, coming back does nothing.
    if (auto* resume = engine_->findComponent<ResumeAd>()) resume->OnApplicationForeground();
}

void Game::render(engine::Texture& canvas) { shown_.read(*engine_, canvas); }

bool Game::screenshot(const std::filesystem::path& file, std::string* error) {
    return platform::writeScreenshot(*engine_, file, error);
}
