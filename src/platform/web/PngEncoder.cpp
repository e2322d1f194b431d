#include "platform/PngEncoder.h"

namespace platform {

// The page has no libpng; stb's encoder is already compiled in for the engine. Its files are
// larger and slower to make than libpng's fastest level, which a capture now and then can bear.
std::vector<std::uint8_t> encodePng(const engine::Texture& picture) {
    if (picture.width() <= 0 || picture.height() <= 0) return {};
    return picture.encodePng();
}

} // namespace platform
