#include "platform/Screenshot.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "platform/AssetFolder.h"
#include "platform/DataFolder.h"
#include "platform/PngEncoder.h"
#include "platform/render/FrameRenderer.h"

namespace platform {

namespace {

constexpr int kCanvasWidth = 1080;
constexpr int kCanvasHeight = 1920;

std::unique_ptr<Font> loadFont(const char* file) {
    const auto path = assetFolder() / "fonts" / file;
    auto bytes = readFile(path);
    auto font = bytes ? Font::fromTtf(std::move(*bytes)) : nullptr;
    if (!font) engine::log().write("Screenshot: no font at " + path.string() + "; its text is not drawn");
    return font;
}

} // namespace

// Baked once: the fonts never change while the game runs.
const FontFamily& gameFonts() {
    // Built on the first call, so a font that fails to load is logged once and not tried again.
    static const FontFamily fonts{loadFont("Quicksand-Regular.ttf"), loadFont("Quicksand-Bold.ttf")};
    return fonts;
}

void renderFrame(engine::Engine& engine, engine::Texture& target, engine::Color background) {
    engine.resources().settle(true);
    FrameRenderer(target, gameFonts(), background).render(engine);
}

bool writeScreenshot(engine::Engine& engine, const std::filesystem::path& file, std::string* error, engine::Color background) {
    engine::Texture canvas(kCanvasWidth, kCanvasHeight);
    renderFrame(engine, canvas, background);
    const auto png = encodePng(canvas);
    if (png.empty()) {
        // The caller may pass no error string, so it is checked before writing to it.
        if (error) *error = "could not encode the picture";
        return false;
    }
    return writeFile(file, png, error);
}

} // namespace platform
