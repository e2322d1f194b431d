#pragma once
#include <filesystem>
#include <string>

namespace engine {
class Engine;
class Texture;
} // namespace engine

namespace platform {

// Draws the current frame (the active scene, then the kept objects on top) into a texture of
// any size; the canvas is scaled to fit it.
void renderFrame(const engine::Engine& engine, engine::Texture& target);

// Renders the current frame at the canvas's full 1080 x 1920 and writes it as a PNG file.
bool writeScreenshot(const engine::Engine& engine, const std::filesystem::path& file, std::string* error = nullptr);

} // namespace platform
