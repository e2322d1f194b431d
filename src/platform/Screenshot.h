#pragma once
#include <filesystem>
#include <string>

#include "engine/Math.h"

namespace engine {
class Engine;
class Texture;
} // namespace engine

namespace platform {

struct FontFamily;
// The game's fonts, baked once a process.
const FontFamily& gameFonts();

// Draws the current frame (the active scene, then the kept objects on top) over the background
// into a texture of any size; the 1080 x 1920 canvas is scaled to fit it, centred.
void renderFrame(engine::Engine& engine, engine::Texture& target, engine::Color background = engine::Color::black());

// Renders the current frame at the canvas's full 1080 x 1920 and writes it as a PNG file.
bool writeScreenshot(engine::Engine& engine, const std::filesystem::path& file, std::string* error = nullptr,
                     engine::Color background = engine::Color::black());

} // namespace platform
