#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One RGBA pixel, 8 bits a channel.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(Rgba, Rgba) = default;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    PixelRect united(PixelRect other) const;
    PixelRect intersected(PixelRect other) const;
    bool contains(PixelRect other) const {
        return other.x >= x && other.y >= y && other.x + other.width <= x + width && other.y + other.height <= y + height;
    }
    std::int64_t area() const { return empty() ? 0 : std::int64_t{width} * height; }
};

// The largest picture a file may hold, read from its header before anything is decoded: a file
// of a few kilobytes can claim a picture of gigabytes.
struct PictureLimit {
    int width = 8192;
    int height = 8192;
    bool pngOnly = false;
    // The game's art: nothing larger than the canvas.
    static constexpr PictureLimit canvas() { return {1080, 1920}; }
};

// A readable and writable RGBA picture. Row 0 is the bottom row, so pixel (x, y) grows the way
// canvas coordinates do. Writers mark what they changed; a renderer re-uploads only that part.
class Texture {
public:
    Texture(int width, int height, Rgba fill = {});
    Texture(int width, int height, std::vector<Rgba> pixels);
    // A picture from an image file: its size is read from the header at once and its pixels are
    // decoded the first time they are read, so a picture never drawn or read takes no pixel
    // memory. Null when the bytes are not a picture or one beyond the limit (logged).
    static std::optional<Texture> fromFile(std::vector<std::uint8_t> bytes, PictureLimit limit = PictureLimit::canvas());
    // Width and height from a picture file's header when it is a picture within the limit; none
    // (logged with `name`) when it lies beyond.
    static std::optional<std::pair<int, int>> checkedSize(std::span<const std::uint8_t> bytes, PictureLimit limit,
                                                          std::string_view name);
    // False while a picture from a file waits for its first read; reading its pixels from two
    // threads at once is then not safe, so a drawing thread checks this first.
    bool hasPixels() const { return !file_; }
    // The file of a picture still waiting, for a decode on another thread; null once decoded.
    std::shared_ptr<const std::vector<std::uint8_t>> undecodedFile() const { return file_; }
    // Takes pixels decoded elsewhere from undecodedFile(); once decoded already, it keeps its own.
    // A file that would not decode leaves the picture transparent, logged.
    void putDecoded(std::optional<Texture> decoded) { adopt(std::move(decoded)); }

    int width() const { return width_; }
    int height() const { return height_; }
    std::string name;

    Rgba pixel(int x, int y) const { return pixels()[index(x, y)]; }
    void setPixel(int x, int y, Rgba value);
    const std::vector<Rgba>& pixels() const {
        if (file_) adopt(decodePng(*file_));
        return pixels_;
    }
    void setPixels(std::vector<Rgba> pixels);
    Rgba* data() {
        pixels();
        return pixels_.data();
    }

    // Marks a region as changed by direct writes through data().
    void markChanged(PixelRect region);
    // Each change bumps the version. Versions are unique across the process, so a version names
    // one state of one picture even where a freed texture's memory is reused.
    std::uint64_t version() const { return version_; }
    // What changed after the given version of this texture, so that several renderers can follow
    // one picture; all of it once that is more than the last few changes.
    PixelRect changedSince(std::uint64_t version) const;

    // PNG in memory, top row first as image files store it.
    std::vector<std::uint8_t> encodePng() const;
    // A picture beyond the limit is refused, logged, before it is decoded.
    static std::optional<Texture> decodePng(std::span<const std::uint8_t> bytes, PictureLimit limit = {},
                                            std::string_view name = "a picture");

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    int width_;
    int height_;
    // Filled from file_ on first read: the picture's content all along, so no change is recorded.
    mutable std::vector<Rgba> pixels_;
    mutable std::shared_ptr<const std::vector<std::uint8_t>> file_;
    void adopt(std::optional<Texture> decoded) const;
    void recordChange(PixelRect region);

    std::uint64_t version_ = 0;
    // The latest changes, oldest overwritten first; the first entry is the texture's making.
    struct Change {
        std::uint64_t version = 0;
        PixelRect region;
    };
    std::array<Change, 8> recent_;
    std::size_t recentCount_ = 0;
};

using Sprite = std::shared_ptr<Texture>;

} // namespace engine
