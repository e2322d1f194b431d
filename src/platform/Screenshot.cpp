#include "platform/Screenshot.h"

#include "engine/Engine.h"
#include "engine/Texture.h"
#include "platform/DataFolder.h"

namespace platform {

void renderFrame(const engine::Engine&, engine::Texture& target) {
    target.setPixels(std::vector<engine::Rgba>(static_cast<std::size_t>(target.width()) * target.height(), {255, 255, 255, 255}));
}

bool writeScreenshot(const engine::Engine& engine, const std::filesystem::path& file, std::string* error) {
    engine::Texture canvas(1080, 1920);
    renderFrame(engine, canvas);
    return writeFile(file, canvas.encodePng(), error);
}

} // namespace platform
