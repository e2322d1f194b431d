#include "app/ServiceWiring.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/AppendOnlyFile.h"
#include "platform/DataFolder.h"
#include "services/AssignAdIds_CB.h"
#include "services/RemoteSwitches.h"

void wireServiceFiles(engine::Engine& engine, const std::filesystem::path& dataDir) {
    if (auto* remote = engine.findComponent<services::RemoteSwitches>()) {
        auto bytes = platform::readFile(dataDir / "remote.json");
        remote->load(bytes ? std::optional<std::string>(std::string(bytes->begin(), bytes->end())) : std::nullopt);
    }
    auto* ads = engine.findComponent<AssignAdIds_CB>();
    if (!ads || !ads->analytics) return;
    auto file = std::make_shared<platform::AppendOnlyFile>(dataDir / "analytics.jsonl");
    if (!file->isOpen()) {
        engine::log().write("Analytics: cannot open analytics.jsonl in " + dataDir.string());
        return;
    }
    ads->analytics->connect([file](std::string_view line) {
        if (!file->appendLine(line)) engine::log().write("Analytics: an event could not be written");
    });
}
