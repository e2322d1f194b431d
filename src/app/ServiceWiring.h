#pragma once
#include <filesystem>
#include <functional>

namespace engine {
class Engine;
class Texture;
}

// Connects the services and the photos to the platform: analytics events are appended to
// analytics.jsonl and the remote switches read from remote.json in the data folder; photos are
// taken by `readScreen`, encoded on a worker, kept in the data folder (waiting to be shared in
// `cacheDir`), saved to the desktop's pictures folder and shared by recording the file as an
// opened URL. Only a desktop game (opensFiles) hands a shared picture to the desktop's viewer
// instead.
void wirePlatformServices(engine::Engine& engine, const std::filesystem::path& dataDir,
                          const std::filesystem::path& cacheDir, bool opensFiles,
                          std::function<void(engine::Texture& screen)> readScreen);
