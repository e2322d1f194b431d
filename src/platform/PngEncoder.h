#pragma once
#include <cstdint>
#include <vector>

#include "engine/Texture.h"

namespace platform {

// PNG bytes of a picture, top row first as image files keep it; empty when it cannot be encoded.
// zlib's fastest level with the one "up" filter: captures are screens of flat colour and soft
// gradients, which that keeps small, at a tenth of the time of searching every filter.
std::vector<std::uint8_t> encodePng(const engine::Texture& picture);

} // namespace platform
