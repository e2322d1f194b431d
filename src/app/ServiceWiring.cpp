/*
 * Connects components already on the engine to files and programs of the platform. Each of the
 * three helpers finds its own component and returns quietly when it is absent, so this has to run
 * after the components are installed. The callbacks it leaves behind are called long after the
 * wiring returns, so they own copies of the paths and share ownership of the analytics file, while
 * the engine is held by reference and must outlive them.
 */
#include "app/ServiceWiring.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "photo/GeneralScript.h"
#include "platform/AppendOnlyFile.h"
#include "platform/ChildProcess.h"
#include "platform/DataFolder.h"
#include "platform/PngFiles.h"
#include "services/AssignAdIds_CB.h"
#include "services/BoundedJson.h"
#include "services/RemoteSwitches.h"

namespace {

void wireRemoteSwitches(engine::Engine& engine, const std::filesystem::path& dataDir) {
    auto* remote = engine.findComponent<services::RemoteSwitches>();
    if (!remote) return;
    auto bytes = platform::readFile(dataDir / "remote.json", services::JsonLimits{}.maxBytes);
    // The component is told about an unreadable file as well: it gets nullopt rather than no call.
    remote->load(bytes ? std::optional<std::string>(std::string(bytes->begin(), bytes->end())) : std::nullopt);
}

void wireAnalytics(engine::Engine& engine, const std::filesystem::path& dataDir) {
    auto* ads = engine.findComponent<AssignAdIds_CB>();
    if (!ads || !ads->analytics) return;
    constexpr std::size_t kRotateAt = 4 * 1024 * 1024;
    // The callback connected below holds the shared pointer, which keeps the file open after this
    // function ends.
    auto file = std::make_shared<platform::AppendOnlyFile>(dataDir / "analytics.jsonl", kRotateAt);
    if (!file->isOpen()) {
        engine::log().write("Analytics: cannot open analytics.jsonl in " + dataDir.string());
        return;
    }
    ads->analytics->connect([file](std::string_view line) {
        if (!file->appendLine(line)) engine::log().write("Analytics: an event could not be written");
    });
}

// Works on the path text alone. With folder /d, /d/a/b.png becomes a/b.png and is inside, while
// /d/../e/b.png becomes ../e/b.png and is not. An empty result means the two cannot be related, as
// with one absolute and one relative path.
bool inside(const std::filesystem::path& folder, const std::filesystem::path& file) {
    auto relative = file.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

void wirePhotos(engine::Engine& engine, const std::filesystem::path& dataDir, const std::filesystem::path& cacheDir,
                bool opensFiles, std::function<void(engine::Texture&)> readScreen) {
    auto* photos = engine.findComponent<GeneralScript>();
    if (!photos) return;
    auto& p = photos->platform;
    p.persistentDataPath = dataDir;
    p.temporaryCachePath = cacheDir;
    // Adapts a function that fills a texture to one that returns it: the requested size is set by
    // the texture made here.
    p.readScreen = [readScreen = std::move(readScreen)](int width, int height) {
        engine::Texture screen(width, height);
        readScreen(screen);
        return screen;
    };
    p.writePngAsync = platform::writePngAsync;
    // The lambda is needed because readFile can also take a size limit; this calls it without one.
    p.readFile = [](const std::filesystem::path& file) { return platform::readFile(file); };
    p.saveToGallery = platform::saveToGalleryAsync;
    // Only pictures the game wrote into its own folder go out.
    p.share = [&engine, dataDir, cacheDir, opensFiles](const std::filesystem::path& file, const std::string&, const std::string&) {
        // The cache folder is checked separately because the options may place it outside the data
        // folder.
        if (!inside(dataDir, file) && !inside(cacheDir, file)) {
            engine::log().write("GeneralScript: not sharing a file outside the data folder: " + file.string());
            return;
        }
        auto absolute = std::filesystem::absolute(file).lexically_normal();
        // The desktop's device opens only web links; a picture goes to the viewer directly.
        if (!opensFiles) engine.device().openUrl("file://" + absolute.string());
        else if (!platform::launch({"xdg-open", absolute.string()}))
            engine::log().write("GeneralScript: xdg-open could not be started to share " + absolute.string());
    };
}

} // namespace

void wirePlatformServices(engine::Engine& engine, const std::filesystem::path& dataDir,
                          const std::filesystem::path& cacheDir, bool opensFiles,
                          std::function<void(engine::Texture& screen)> readScreen) {
    wireRemoteSwitches(engine, dataDir);
    wireAnalytics(engine, dataDir);
    wirePhotos(engine, dataDir, cacheDir, opensFiles, std::move(readScreen));
}
