#include "engine/Texture.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <stdexcept>
#include <utility>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/Log.h"

namespace engine {

static_assert(sizeof(Rgba) == 4, "pixels are handed to stb as packed RGBA bytes");

namespace {

// Image files and stb keep the top row first; textures keep the bottom row first.
std::vector<Rgba> flippedRows(const Rgba* pixels, int width, int height) {
    std::vector<Rgba> out(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // With height 3, output row 0 comes from input row 2, row 1 from row 1 and row 2 from row
        // 0; the same turn serves reading and writing.
        const Rgba* from = pixels + static_cast<std::size_t>(height - 1 - y) * width;
        std::copy(from, from + width, out.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    return out;
}

// stb may hand over the file in several pieces, so each is added to the end of the vector passed
// as context.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// Shared by every texture, and by decoders on other threads.
std::uint64_t nextVersion() {
    static std::atomic<std::uint64_t> last{0};
    // Numbers start at 1, so 0 is older than any change. Relaxed order is enough: the atomic add
    // alone makes them unique and rising.
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint8_t kJpegSignature[] = {0xff, 0xd8, 0xff};

template <std::size_t N>
bool startsWith(std::span<const std::uint8_t> bytes, const std::uint8_t (&signature)[N]) {
    return bytes.size() >= N && std::equal(signature, signature + N, bytes.begin());
}

// Every chunk of a PNG lies inside the file, up to its end chunk. stb sizes its buffer for the
// picture's data by the lengths the chunks claim before it reads them, so a small file claiming a
// huge chunk would take gigabytes.
bool pngChunksFit(std::span<const std::uint8_t> bytes) {
    std::size_t at = sizeof kPngSignature;
    while (at + 12 <= bytes.size()) {
        const std::size_t length = std::size_t{bytes[at]} << 24 | std::size_t{bytes[at + 1]} << 16 |
                                   std::size_t{bytes[at + 2]} << 8 | bytes[at + 3];
        if (length > bytes.size() - at - 12) return false;
        if (std::equal(bytes.begin() + at + 4, bytes.begin() + at + 8, "IEND")) return true;
        at += 12 + length;
    }
    return false;
}

} // namespace

std::optional<std::pair<int, int>> Texture::checkedSize(std::span<const std::uint8_t> bytes, PictureLimit limit,
                                                        std::string_view name) {
    if (bytes.empty() || bytes.size() > INT_MAX) return std::nullopt;
    // The game's pictures are PNG, and JPEG where a photo comes in; stb's other formats are never
    // handed anything (its PNM reader, for one, reads past the end of a short file).
    const bool png = startsWith(bytes, kPngSignature);
    if (!png && (limit.pngOnly || !startsWith(bytes, kJpegSignature))) return std::nullopt;
    if (png && !pngChunksFit(bytes)) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels)) return std::nullopt;
    // A header's numbers can wrap round: a size below 1 is no picture.
    if (width < 1 || height < 1) return std::nullopt;
    if (width > limit.width || height > limit.height) {
        log().write("Texture: '" + std::string(name) + "' is " + std::to_string(width) + " x " + std::to_string(height) +
                    ", larger than " + std::to_string(limit.width) + " x " + std::to_string(limit.height) + "; not loaded");
        return std::nullopt;
    }
    return std::pair{width, height};
}

PixelRect PixelRect::united(PixelRect other) const {
    // An empty rectangle adds nothing wherever it lies; without this its position would stretch
    // the result.
    if (other.empty()) return *this;
    if (empty()) return other;
    int left = std::min(x, other.x), bottom = std::min(y, other.y);
    int right = std::max(x + width, other.x + other.width), top = std::max(y + height, other.y + other.height);
    return {left, bottom, right - left, top - bottom};
}

PixelRect PixelRect::intersected(PixelRect other) const {
    const int left = std::max(x, other.x), bottom = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width), top = std::min(y + height, other.y + other.height);
    if (left >= right || bottom >= top) return {};
    return {left, bottom, right - left, top - bottom};
}

// A new texture has never been uploaded, so all of it counts as changed.
Texture::Texture(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {
    recordChange({0, 0, width, height});
}

Texture::Texture(int width, int height, std::vector<Rgba> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    if (pixels_.size() != static_cast<std::size_t>(width) * height)
        throw std::invalid_argument("Texture: pixel count does not match its size");
    recordChange({0, 0, width, height});
}

std::optional<Texture> Texture::fromFile(std::vector<std::uint8_t> bytes, PictureLimit limit) {
    auto size = checkedSize(bytes, limit, "a picture file");
    if (!size) return std::nullopt;
    Texture t(0, 0);
    t.width_ = size->first;
    t.height_ = size->second;
    t.file_ = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    return t;
}

void Texture::adopt(std::optional<Texture> decoded) const {
    if (!file_) return;
    file_ = nullptr;
    // The decoded size must equal the one read from the header, since width_ and height_ have been
    // in use from the start.
    if (decoded && decoded->width_ == width_ && decoded->height_ == height_) {
        pixels_ = std::move(decoded->pixels_);
        return;
    }
    log().write("Texture: cannot decode '" + name + "'; it stays transparent");
    pixels_.assign(static_cast<std::size_t>(width_) * height_, Rgba{});
}

void Texture::setPixel(int x, int y, Rgba value) {
    data()[index(x, y)] = value;
    markChanged({x, y, 1, 1});
}

void Texture::setPixels(std::vector<Rgba> pixels) {
    if (pixels.size() != static_cast<std::size_t>(width_) * height_)
        throw std::invalid_argument("Texture: pixel count does not match its size");
    // The waiting file is dropped undecoded, as all its pixels are replaced. This follows the size
    // check, so a throw leaves the picture as it was.
    file_ = nullptr;
    pixels_ = std::move(pixels);
    markChanged({0, 0, width_, height_});
}

void Texture::markChanged(PixelRect region) {
    // Clipped to the picture: x -2 with width 5 becomes x 0 with width 3. A region wholly outside
    // leaves the version alone.
    int left = std::max(region.x, 0), bottom = std::max(region.y, 0);
    int right = std::min(region.x + region.width, width_), top = std::min(region.y + region.height, height_);
    PixelRect clipped{left, bottom, right - left, top - bottom};
    if (clipped.empty()) return;
    recordChange(clipped);
}

void Texture::recordChange(PixelRect region) {
    version_ = nextVersion();
    // The ninth change, with recentCount_ at 8, lands in slot 0 over the oldest.
    recent_[recentCount_++ % recent_.size()] = {version_, region};
}

PixelRect Texture::changedSince(std::uint64_t version) const {
    const std::size_t kept = std::min(recentCount_, recent_.size());
    // After ten changes eight are kept and slot (10 - 8) % 8 = 2 holds the oldest; until the ring
    // is full it is slot 0.
    const Change& oldest = recent_[(recentCount_ - kept) % recent_.size()];
    // Before the oldest change kept (or a version of another texture): changes may be missing.
    if (version < oldest.version) return {0, 0, width_, height_};
    PixelRect region;
    for (const Change& change : recent_)
        if (change.version > version) region = region.united(change.region);
    return region;
}

std::vector<std::uint8_t> Texture::encodePng() const {
    std::vector<std::uint8_t> png;
    // Calling pixels() decodes a waiting file, so pixels_ can be used directly below.
    if (pixels().empty()) return png;
    auto topFirst = flippedRows(pixels_.data(), width_, height_);
    if (!stbi_write_png_to_func(appendBytes, &png, width_, height_, 4, topFirst.data(), width_ * 4)) png.clear();
    return png;
}

std::optional<Texture> Texture::decodePng(std::span<const std::uint8_t> bytes, PictureLimit limit, std::string_view name) {
    if (!checkedSize(bytes, limit, name)) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!decoded) return std::nullopt;
    auto pixels = flippedRows(reinterpret_cast<const Rgba*>(decoded), width, height);
    stbi_image_free(decoded);
    return Texture(width, height, std::move(pixels));
}

} // namespace engine
