#include "platform/PngEncoder.h"

#include <png.h>

#include <csetjmp>

namespace platform {

namespace {

void append(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

void flush(png_structp) {}

// libpng reports failure by jumping back here; nothing between holds a destructor.
bool encodeRows(std::vector<png_bytep>& rows, int width, int height, std::vector<std::uint8_t>& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, append, flush);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::vector<std::uint8_t> encodePng(const engine::Texture& picture) {
    std::vector<std::uint8_t> out;
    if (picture.width() <= 0 || picture.height() <= 0) return out;
    static_assert(sizeof(engine::Rgba) == 4, "rows are handed to libpng as packed RGBA bytes");
    std::vector<png_bytep> rows(static_cast<std::size_t>(picture.height()));
    auto* bottom = reinterpret_cast<png_bytep>(const_cast<engine::Rgba*>(picture.pixels().data()));
    for (int y = 0; y < picture.height(); ++y)
        rows[static_cast<std::size_t>(y)] = bottom + static_cast<std::size_t>(picture.height() - 1 - y) * picture.width() * 4;
    if (!encodeRows(rows, picture.width(), picture.height(), out)) out.clear();
    return out;
}

} // namespace platform
