#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/render/PixelWords.h"

namespace platform {

// How a picture lands on the target's pixel grid: the picture, the 16.16 texel coordinates at
// the first pixel, their steps along a row (du, dvAlong) and up a row (duUp, dv), and the pixels
// it spans. The steps across are zero for an upright picture.
struct ScaleKey {
    const engine::Texture* picture;
    std::int64_t u, du, v, dv;
    int width, height;
    std::int64_t dvAlong = 0, duUp = 0;
    friend bool operator==(const ScaleKey&, const ScaleKey&) = default;
};

// A picture filtered once to its size on screen, rows filled when first drawn, so a still
// stretched picture costs a copy per frame instead of a filter per pixel. Words are premultiplied.
// A painted picture keeps its copy: only the pixels over the texels painted since are filtered
// again, the next time their row is drawn.
struct ScaledPicture {
    int width = 0;
    std::uint64_t version = 0; // of the picture, as its rows show it
    // Left unset until a row is filled: a large picture's pages are touched only where drawn.
    std::unique_ptr<pixels::Word[]> words;
    std::size_t size = 0;
    std::vector<std::uint8_t> rowFilled;
    std::vector<std::uint8_t> rowOpaque;
    struct Span {
        int from = 0, to = 0;
    };
    std::vector<Span> stale; // per filled row, the pixels to filter again

    // Rows are only ever filled by the one thread that draws them in a frame.
    const pixels::Word* row(int y, const pixels::Sampler& sampler, const ScaleKey& key);
    // Marks the pixels over what changed in the picture since the version its rows show.
    void follow(const engine::Texture& picture, const ScaleKey& key);
};

// The scaled pictures of recent frames, one cache for every renderer of the process, so a
// screenshot, a photo or a renderer made anew finds the pictures a window already scaled. A
// placement is kept only once it shows in two frames: a picture sliding or zooming is sampled
// directly rather than cached at every step. Renderers draw on the main loop, one at a time.
class ScaledPictures {
public:
    static ScaledPictures& shared();

    // The cached picture for this placement, up to date with the picture's content, or null
    // while it is new or too large to keep.
    ScaledPicture* find(const ScaleKey& key);
    // Forgets what was not drawn for a while, and after a scene change what its first frame
    // did not draw.
    void endFrame();
    // The scene changed: what the next frame drawn does not draw is let go after it.
    void keepOnlyNextFrame();

private:
    struct KeyHash {
        std::size_t operator()(const ScaleKey& k) const;
    };
    struct Entry {
        std::uint64_t lastFrame = 0;
        std::unique_ptr<ScaledPicture> picture;
    };

    std::mutex mutex_;
    std::unordered_map<ScaleKey, Entry, KeyHash> entries_;
    std::uint64_t frame_ = 0;
    std::size_t words_ = 0;
    bool keepOnlyNext_ = false;
};

} // namespace platform
