// Captures are PNG files made of row bands filtered and compressed at once: whatever the filter
// and however the bands fall, the file must decode to the very pixels, through one zlib stream
// whose check sum holds.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Texture.h"
#include "platform/PngEncoder.h"

namespace platform {
namespace {

using engine::Rgba;
using engine::Texture;

// Flat blocks, gradients and noise, so that every filter and zlib's every kind of block is used.
Texture screenLike(int width, int height) {
    Texture picture(width, height);
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const bool flat = (x / 64 + y / 64) % 3 == 0, noisy = (x / 64 + y / 64) % 3 == 1;
            const auto n = static_cast<std::uint8_t>(noise >> 24);
            picture.setPixel(x, y, flat    ? Rgba{240, 200, 220, 255}
                                   : noisy ? Rgba{n, std::uint8_t(n ^ x), std::uint8_t(y), std::uint8_t(255 - (n & 7))}
                                           : Rgba{std::uint8_t(x), std::uint8_t(y), std::uint8_t(x + y), std::uint8_t(128 + x % 128)});
        }
    return picture;
}

// The image data of all IDAT chunks, joined.
std::vector<std::uint8_t> imageData(const std::vector<std::uint8_t>& png) {
    std::vector<std::uint8_t> data;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::size_t length = std::size_t(png[at]) << 24 | std::size_t(png[at + 1]) << 16 | std::size_t(png[at + 2]) << 8 | png[at + 3];
        if (std::string(png.begin() + at + 4, png.begin() + at + 8) == "IDAT")
            data.insert(data.end(), png.begin() + at + 8, png.begin() + at + 8 + length);
        at += 12 + length;
    }
    return data;
}

struct Case {
    PngFilter filter;
    int width, height;
};

class PngEncoding : public ::testing::TestWithParam<Case> {};

TEST_P(PngEncoding, DecodesToThePictureThroughOneCheckedZlibStream) {
    const auto [filter, width, height] = GetParam();
    const Texture picture = screenLike(width, height);
    const auto png = encodePng(picture, filter);
    auto decoded = Texture::decodePng(png);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width(), width);
    ASSERT_EQ(decoded->height(), height);
    EXPECT_TRUE(decoded->pixels() == picture.pixels());

    // zlib itself checks the joined stream's Adler-32 as it ends.
    const auto stream = imageData(png);
    uLongf inflatedSize = uLongf(height) * (1 + 4 * width) + 1;
    std::vector<Bytef> inflated(inflatedSize);
    ASSERT_EQ(uncompress(inflated.data(), &inflatedSize, stream.data(), uLong(stream.size())), Z_OK);
    EXPECT_EQ(inflatedSize, uLongf(height) * (1 + 4 * width));
    EXPECT_EQ(inflated[0], std::uint8_t(filter));
}

// Fewer rows than bands; one zlib band; several zlib bands of unequal rows.
INSTANTIATE_TEST_SUITE_P(FiltersAndSizes, PngEncoding,
                         ::testing::Values(Case{PngFilter::Up, 5, 3}, Case{PngFilter::Paeth, 37, 21}, Case{PngFilter::None, 600, 901},
                                           Case{PngFilter::Sub, 600, 901}, Case{PngFilter::Up, 600, 901},
                                           Case{PngFilter::Average, 600, 901}, Case{PngFilter::Paeth, 600, 901}));

TEST(PngEncoder, AnEmptyPictureHasNoFile) { EXPECT_TRUE(encodePng(Texture(0, 0)).empty()); }

} // namespace
} // namespace platform
