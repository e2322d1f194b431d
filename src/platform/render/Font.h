#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/Texture.h"

struct stbtt_fontinfo;

namespace platform {

// Where a glyph lands (y up) and which part of its atlas it shows.
struct GlyphQuad {
    engine::Vec2 min, max;
    engine::Vec2 uvMin, uvMax;
};

// One weight of a typeface, baked into atlases at a few pixel sizes. Text is drawn from the atlas
// nearest its size on screen and scaled, so it stays crisp from small labels to titles; layout
// uses the font's own metrics, so it does not depend on which atlas was picked. Sizes are the em
// height in canvas units. Covers Latin-1 and common typographic punctuation; other characters
// are skipped.
class Font {
public:
    // Null when the bytes are not a font.
    static std::unique_ptr<Font> fromTtf(std::vector<std::uint8_t> ttf);
    ~Font();

    float ascent(float size) const { return ascent_ * size; }   // above the baseline
    float descent(float size) const { return descent_ * size; } // below the baseline, positive
    float lineHeight(float size) const { return lineHeight_ * size; }
    float measure(std::string_view line, float size) const;
    // Splits UTF-8 text into lines at newlines and, with a width, at spaces, so that no line is
    // wider than maxWidth unless it is a single word.
    std::vector<std::string_view> wrap(std::string_view text, float size, float maxWidth) const;

    // Appends the glyphs of one line with the pen starting on the baseline at `pen`, from the
    // atlas baked nearest to size * pixelScale screen pixels; returns that atlas.
    const engine::Texture& placeLine(std::string_view line, float size, float pixelScale, engine::Vec2 pen,
                                     std::vector<GlyphQuad>& out) const;

private:
    struct Metrics {
        int glyphIndex;
        float advance; // in ems
    };
    // One baked pixel size: boxes in pixels from the pen, by the slot of Metrics.
    struct Strike {
        float pixelSize;
        engine::Texture atlas;
        std::vector<GlyphQuad> glyphs;
    };

    Font() = default;
    bool bake();
    const Strike& nearestStrike(float pixelSize) const;
    // Slots of the line's known characters, in order.
    std::vector<int> slotsOf(std::string_view line) const;
    float kerning(int previousSlot, int slot) const;

    std::vector<std::uint8_t> ttf_;
    std::unique_ptr<stbtt_fontinfo> info_;
    float emScale_ = 0; // font units to ems
    float ascent_ = 0, descent_ = 0, lineHeight_ = 0;
    std::unordered_map<char32_t, int> slots_;
    std::vector<Metrics> metrics_;
    std::vector<Strike> strikes_;
};

// The game's two weights; bold falls back to regular when its file is missing.
struct FontFamily {
    std::unique_ptr<Font> regular;
    std::unique_ptr<Font> bold;
    const Font* pick(bool wantBold) const { return wantBold && bold ? bold.get() : regular.get(); }
};

} // namespace platform
