#pragma once
#include <filesystem>

namespace engine {
class Engine;
}

// Connects the services to their files in the data folder: analytics events are appended to
// analytics.jsonl, the remote switches are read from remote.json.
void wireServiceFiles(engine::Engine& engine, const std::filesystem::path& dataDir);
