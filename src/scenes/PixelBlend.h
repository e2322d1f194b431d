#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Math.h"
#include "engine/Texture.h"

// Pixel arithmetic shared by the art drawn in code.
namespace pixel_blend {

// A colour as 8-bit channels, its alpha scaled by how much of the pixel a shape covers.
inline engine::Rgba bytes(engine::Color c, float coverage) {
    auto channel = [](float x) { return static_cast<std::uint8_t>(std::lround(std::clamp(x, 0.f, 1.f) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * coverage)};
}

// "top over under", with straight (not premultiplied) alpha.
inline engine::Rgba over(engine::Rgba top, engine::Rgba under) {
    float a = top.a / 255.f, b = under.a / 255.f * (1 - a);
    float out = a + b;
    if (out <= 0) return {};
    auto mix = [&](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(std::lround((x * a + y * b) / out)); };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), static_cast<std::uint8_t>(std::lround(out * 255))};
}

} // namespace pixel_blend
