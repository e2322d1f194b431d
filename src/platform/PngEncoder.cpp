#include "platform/PngEncoder.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>

#include "platform/ParallelDeflate.h"

namespace platform {

namespace {

constexpr std::size_t kChannels = 4;
// About half a megabyte of a capture each: enough for every helper, each about 2 ms of zlib.
constexpr int kBands = 16;

int paeth(int left, int above, int upperLeft) {
    const int estimate = left + above - upperLeft;
    const int toLeft = std::abs(estimate - left), toAbove = std::abs(estimate - above), toUpperLeft = std::abs(estimate - upperLeft);
    if (toLeft <= toAbove && toLeft <= toUpperLeft) return left;
    return toAbove <= toUpperLeft ? above : upperLeft;
}

// Each byte less its prediction from the byte to the left, the one above and the one above left
// (zero beyond the picture).
template <class Predict>
void filterBytes(const std::uint8_t* row, const std::uint8_t* above, std::size_t bytes, std::uint8_t* out, Predict predict) {
    for (std::size_t i = 0; i < kChannels; ++i) out[i] = static_cast<std::uint8_t>(row[i] - predict(0, above[i], 0));
    for (std::size_t i = kChannels; i < bytes; ++i)
        out[i] = static_cast<std::uint8_t>(row[i] - predict(row[i - kChannels], above[i], above[i - kChannels]));
}

// One row as the file keeps it: the filter's byte, then the filtered bytes.
void filterRow(PngFilter filter, const std::uint8_t* row, const std::uint8_t* above, std::size_t bytes, std::uint8_t* out) {
    *out++ = static_cast<std::uint8_t>(filter);
    switch (filter) {
    case PngFilter::None: return filterBytes(row, above, bytes, out, [](int, int, int) { return 0; });
    case PngFilter::Sub: return filterBytes(row, above, bytes, out, [](int left, int, int) { return left; });
    case PngFilter::Up: return filterBytes(row, above, bytes, out, [](int, int up, int) { return up; });
    case PngFilter::Average: return filterBytes(row, above, bytes, out, [](int left, int up, int) { return (left + up) / 2; });
    case PngFilter::Paeth: return filterBytes(row, above, bytes, out, paeth);
    }
}

void append(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

void flush(png_structp) {}

// libpng writes the signature and the chunks around the image data made here. It reports
// failure by jumping back; nothing between holds a destructor.
bool writeChunks(int width, int height, const std::vector<std::uint8_t>& imageData, std::vector<std::uint8_t>& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, append, flush);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("IDAT"), imageData.data(), imageData.size());
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("IEND"), nullptr, 0);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::vector<std::uint8_t> encodePng(const engine::Texture& picture, PngFilter filter, WorkerPool& pool) {
    std::vector<std::uint8_t> out;
    const int width = picture.width(), height = picture.height();
    if (width <= 0 || height <= 0) return out;
    static_assert(sizeof(engine::Rgba) == kChannels, "rows are read as packed RGBA bytes");
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kChannels, lineBytes = rowBytes + 1;
    const auto* bottom = reinterpret_cast<const std::uint8_t*>(picture.pixels().data());
    // File rows run top first; the texture keeps its bottom row first.
    auto fileRow = [&](int y) { return bottom + static_cast<std::size_t>(height - 1 - y) * rowBytes; };

    const std::vector<std::uint8_t> aboveTheTop(rowBytes, 0);
    // Bands of whole rows, fixed by the picture's height, so its file is the same on every machine.
    const int bands = std::min(kBands, height);
    auto filterBand = [&](int band, std::vector<std::uint8_t>& bytes) {
        const int first = height * band / bands, end = height * (band + 1) / bands;
        bytes.resize(lineBytes * static_cast<std::size_t>(end - first));
        for (int y = first; y < end; ++y)
            filterRow(filter, fileRow(y), y > 0 ? fileRow(y - 1) : aboveTheTop.data(), rowBytes, bytes.data() + lineBytes * (y - first));
    };
    const auto imageData = zlibInBands(bands, filterBand, pool);
    if (imageData.empty() || !writeChunks(width, height, imageData, out)) out.clear();
    return out;
}

} // namespace platform
