#include "platform/PngEncoder.h"

namespace platform {

// The page has no libpng and one thread; stb's encoder is already compiled in for the engine,
// with filters of its own choosing. Its files are larger and slower to make than the desktop's,
// which a capture now and then can bear.
std::vector<std::uint8_t> encodePng(const engine::Texture& picture, PngFilter, WorkerPool&) {
    if (picture.width() <= 0 || picture.height() <= 0) return {};
    return picture.encodePng();
}

} // namespace platform
