// Pictures filtered once and kept for where they stand give exactly the pixels of filtering them
// afresh: stretched or turned, moved by whole pixels, and painted after their copy was made. The
// reference is a copy of the picture that no cache has seen, drawn by a renderer of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <string>

#include "engine/Texture.h"
#include "platform/render/DrawList.h"
#include "platform/render/SoftwareRasterizer.h"

namespace platform {
namespace {

using engine::Color;
using engine::Rgba;
using engine::Texture;
using engine::Vec2;

constexpr int kSide = 320;

// Colour and transparency that change from texel to texel, so that any slip of filtering shows.
Texture patterned(int width, int height) {
    Texture t(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            t.setPixel(x, y, {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11), static_cast<std::uint8_t>((x ^ y) * 5),
                              static_cast<std::uint8_t>((x + y) % 3 == 0 ? 255 : (x * y) % 256)});
    return t;
}

// The picture on a quad of the given half size, turned by `degrees` about the point `at`.
DrawList placed(const Texture& picture, Vec2 at, Vec2 half, float degrees) {
    const float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
    auto corner = [&](float x, float y, float u, float v) {
        return Vertex{{at.x + x * c - y * s, at.y + x * s + y * c}, {u, v}, Color::white()};
    };
    DrawList list;
    list.addQuad(&picture, corner(-half.x, -half.y, 0, 0), corner(half.x, -half.y, 1, 0), corner(half.x, half.y, 1, 1),
                 corner(-half.x, half.y, 0, 1));
    return list;
}

std::string firstDifference(const Texture& drawn, const Texture& expected) {
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != expected.pixel(x, y)) return "first differs at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "";
}

// The frame as a renderer drawing the picture for the first time gives it. The copies are kept,
// so that none of them takes the place of one seen before.
Texture afresh(const Texture& picture, const std::function<DrawList(const Texture&)>& place) {
    static std::deque<Texture> copies;
    const Texture& copy = copies.emplace_back(picture.width(), picture.height(), picture.pixels());
    Texture target(kSide, kSide);
    SoftwareRasterizer rasterizer(target, 1);
    rasterizer.clear(Color::black());
    rasterizer.draw(place(copy));
    return target;
}

struct Placement {
    const char* name;
    Vec2 half;
    float degrees;
};

class ScaledCopies : public ::testing::TestWithParam<Placement> {};

TEST_P(ScaledCopies, EqualFilteringAfreshWhenKeptMovedAndPainted) {
    const Placement& p = GetParam();
    Texture picture = patterned(120, 90);
    Texture target(kSide, kSide);
    SoftwareRasterizer rasterizer(target, 1);
    Vec2 at{3.25f, -1.5f};
    auto place = [&](const Texture& t) { return placed(t, at, p.half, p.degrees); };
    auto frame = [&] {
        rasterizer.clear(Color::black());
        rasterizer.draw(place(picture));
        rasterizer.endFrame();
    };
    // Kept from the second frame it shows in, drawn from the copy after.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(firstDifference(target, afresh(picture, place)), "") << "kept";

    at = {at.x + 5, at.y - 3};
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(firstDifference(target, afresh(picture, place)), "") << "moved by whole pixels";

    for (int y = 10; y < 17; ++y)
        for (int x = 20; x < 31; ++x) picture.setPixel(x, y, {250, 10, 120, static_cast<std::uint8_t>(90 + x)});
    frame();
    EXPECT_EQ(firstDifference(target, afresh(picture, place)), "") << "painted";

    picture.setPixel(119, 0, {0, 255, 0, 255}); // a corner texel, whose pixels reach past the edge
    frame();
    EXPECT_EQ(firstDifference(target, afresh(picture, place)), "") << "painted in a corner";
}

INSTANTIATE_TEST_SUITE_P(Placements, ScaledCopies,
                         ::testing::Values(Placement{"Stretched", {131, 97}, 0}, Placement{"Shrunk", {45, 36}, 0},
                                           Placement{"Turned", {100, 76}, 23}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace platform
