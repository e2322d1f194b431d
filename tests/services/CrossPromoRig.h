/*
 * Gives the cross promotion tests a fixture with a loopback server, real web requests, a temporary
 * data folder and an engine. A test sets the switches and settings, serves or caches descriptors
 * and icons, and then calls openPanel, which installs the promotion, delivers the remote switch
 * and opens the scene. From there runUntil drives frames while downloads run in real time, and the
 * reading helpers look at the cache, the log and the requests.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "app/CrossPromoSettingsFile.h"
#include "core/GameSession.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "platform/CurlWebRequests.h"
#include "services/CrossPromoLink.h"
#include "services/RemoteSwitches.h"
#include "services/SelfCrossPromoUtils.h"
#include "services/SelfCrossPromotionHandler.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestScene.h"

namespace cross_promo_testing {

namespace fs = std::filesystem;
namespace utils = services::SelfCrossPromoUtils;
using Reply = testing_support::LoopbackHttpServer::Reply;

// One colour over 2 x 2 pixels, so tests can tell icons apart by their bytes in the cache or by
// one pixel on the screen.
inline std::string icon(engine::Rgba colour) {
    auto png = engine::Texture(2, 2, colour).encodePng();
    return std::string(png.begin(), png.end());
}

// The catalogue against a real HTTP server on the loopback address: a data folder of its own,
// the promotion panel in a scene, and frames that run until the downloads are in.
class CrossPromoTest : public ::testing::Test {
protected:
    static constexpr const char* kOwnApp = "com.pexwold.fashionstudio";

    CrossPromoTest() {
        // A writable array, because mkdtemp replaces the six X in place and returns a pointer to
        // it.
        char pattern[] = "/tmp/crosspromo-XXXXXX";
        folder = ::mkdtemp(pattern);
        settings.web = &web;
        settings.dataFolder = folder;
        settings.configFileUrl = server.url("/catalogue.json");
        settings.ownAppId = kOwnApp;
        settings.storePagePrefix = "https://store.example/details?id=";
        settings.files = dataFolderCacheFiles();
    }
    ~CrossPromoTest() override { fs::remove_all(folder); }

    // The remote "showAds" switch as the test wants it; the catalogue stays off until it comes.
    void receiveShowAds() {
        // Made once in the persistent scene; when a test opens the panel again, the existing
        // instance is only given the value anew.
        if (!services::RemoteSwitches::instance)
            engine.persistentScene().createObject("Remote").addComponent<services::RemoteSwitches>();
        services::RemoteSwitches::instance->set("showAds", showAds ? "true" : "false");
    }

    // Opens the menu's panel; `configure` may change the handler before it starts.
    services::SelfCrossPromotionHandler& openPanel(std::function<void(services::SelfCrossPromotionHandler&)> configure = {}) {
        services::installCrossPromotion(engine, settings);
        receiveShowAds();
        // Filled in by the scene callback, which has to run before openScene returns, as the
        // reference given back comes from it.
        services::SelfCrossPromotionHandler* made = nullptr;
        testing_support::openScene(engine, [&](engine::Scene& scene) {
            auto& window = scene.createObject("PromoWindow");
            auto& image = window.addChild("PromoImage");
            image.addComponent<engine::Image>();
            auto& handler = window.addComponent<services::SelfCrossPromotionHandler>();
            handler.PromoWindow = &window;
            handler.PromoImage = &image;
            handler.PlayBtn = &window.addChild("PlayBtn").addComponent<engine::Button>();
            handler.OkBtn = &window.addChild("OkBtn").addComponent<engine::Button>();
            handler.logOn = true;
            // Called last, so it can override the wiring and values set above.
            if (configure) configure(handler);
            made = &handler;
        });
        engine.tick(1.f / 60.f); // the panel starts
        return *made;
    }

    // Runs frames of 1/60 s, giving the workers real time, until `done` or the time is up.
    bool runUntil(const std::function<bool()>& done, double seconds = 5) {
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < giveUp) {
            if (done()) return true;
            engine.tick(1.f / 60.f);
            ++framesRun;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // The log is the process's; only what this test's game said counts.
    bool logged(const std::string& text) const {
        const auto& lines = engine::log().lines();
        return std::any_of(lines.begin() + logStart, lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    bool runUntilLogged(const std::string& text, double seconds = 5) {
        return runUntil([&] { return logged(text); }, seconds);
    }
    // Lets any request still on its way finish or fail.
    void settle() { runUntil([] { return false; }, 0.5); }

    // Stores icon i in slot i, through the same functions the game uses. To be found at the start,
    // it must be called before openPanel.
    void cache(const std::string& descriptor, const std::vector<std::string>& icons) {
        utils::WriteWhole(settings.files, utils::GetSettingsFilePath(folder), descriptor);
        for (int i = 0; i < static_cast<int>(icons.size()); ++i)
            utils::WriteWhole(settings.files, utils::GetImagePath(folder, i), icons[i]);
    }
    std::optional<std::string> cachedIcon(int index) const {
        return utils::ReadWhole(settings.files, utils::GetImagePath(folder, index), utils::kIconMaxBytes);
    }
    std::optional<std::string> cachedDescriptor() const {
        return utils::ReadWhole(settings.files, utils::GetSettingsFilePath(folder), utils::kDescriptorMaxBytes);
    }
    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        // A directory is listed in no particular order; sorting lets tests compare the whole list.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Needs openPanel first, since the object is made there.
    bool promoShown() { return engine.find("PromoImage")->activeSelf(); }

    // Serves an app's icon at /icons/<name>.png and gives its descriptor entry.
    std::string app(const std::string& id, const std::string& name, engine::Rgba colour) {
        server.serve("/icons/" + name + ".png", {.body = icon(colour)});
        return R"({"AppTitle":")" + name + R"(","IconUrl":")" + server.url("/icons/" + name + ".png") + R"(","Id":")" + id + "\"}";
    }
    // With version 2 and no apps this gives {"Version":2,"AppsList-Android":[]}.
    static std::string descriptor(int version, const std::vector<std::string>& apps) {
        std::string list;
        for (auto& a : apps) list += (list.empty() ? "" : ",") + a;
        return R"({"Version":)" + std::to_string(version) + R"(,"AppsList-Android":[)" + list + "]}";
    }
    int iconRequests() const {
        int n = 0;
        for (auto& path : server.requests()) n += path.starts_with("/icons/");
        return n;
    }

    // Members are destroyed in reverse order, so the engine goes before the session, the settings,
    // the web requests and the server it works with.
    testing_support::LoopbackHttpServer server;
    platform::CurlWebRequests web;
    fs::path folder;
    services::CrossPromoSettings settings;
    bool showAds = true;
    GameSession session;
    engine::Engine engine;
    int framesRun = 0;
    // Declared after the engine and so set after it: lines logged while the engine was being made
    // are not counted.
    std::size_t logStart = engine::log().lines().size();
};

inline const engine::Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

} // namespace cross_promo_testing
