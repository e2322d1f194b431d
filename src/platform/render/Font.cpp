/*
 * Turns TrueType bytes into glyph atlases and lays out text with them. fromTtf loads the font and
 * runs bake, which gives each supported character a slot; that one number indexes both metrics_
 * and the glyphs of every strike, so these must keep the same order. Measuring, wrapping and pen
 * movement work in ems taken from metrics_ and scaled by the text size, while placeLine alone
 * picks a strike for the quads. The layout methods are const and rely on bake having succeeded.
 */
#include "platform/render/Font.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include <stb_truetype.h>

namespace platform {

namespace {

// Small labels, body text and titles; anything between is scaled from the nearest.
constexpr float kStrikeSizes[] = {24, 48, 96};
constexpr int kPadding = 1; // keeps bilinear sampling from bleeding into a neighbouring glyph

std::vector<char32_t> wantedCodepoints() {
    std::vector<char32_t> out;
    for (char32_t c = 0x20; c <= 0x7e; ++c) out.push_back(c);
    // Starts at 0xa0 because 0x7f to 0x9f are control characters with nothing to draw.
    for (char32_t c = 0xa0; c <= 0xff; ++c) out.push_back(c);
    // Typographic dashes, quotes, bullet, ellipsis and the euro sign, as copy text uses them.
    for (char32_t c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2026, 0x20ac}) out.push_back(c);
    return out;
}

// Decodes one UTF-8 character at i and moves past it; malformed bytes give U+FFFD, which no
// atlas holds, so they are skipped like any unknown character.
char32_t nextCodepoint(std::string_view s, std::size_t& i) {
    constexpr char32_t kInvalid = 0xfffd;
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xf0 && lead < 0xf8 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : -1;
    if (extra < 0 || lead >= 0xf8) return kInvalid;
    // The mask keeps the lead byte's payload bits: for the euro sign, e2 82 ac, extra is 2, the
    // mask 0x0f leaves 2, and the two following bytes build 0x82 and then 0x20ac.
    char32_t c = lead & (0x3f >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so decoding resumes on it and a plain letter after a
        // cut-off sequence still shows.
        if (i >= s.size() || (byte(i) & 0xc0) != 0x80) return kInvalid;
        c = (c << 6) | (byte(i++) & 0x3f);
    }
    return c;
}

// stbtt writes the atlas top row first and as coverage only; textures are RGBA, bottom row first.
engine::Texture toTexture(const std::vector<unsigned char>& coverage, int width, int height) {
    std::vector<engine::Rgba> pixels(coverage.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y) * width + x] = {255, 255, 255, coverage[static_cast<std::size_t>(height - 1 - y) * width + x]};
    return engine::Texture(width, height, std::move(pixels));
}

} // namespace

// Defined here because deleting info_ needs the full stbtt_fontinfo, which the header only
// declares.
Font::~Font() = default;

std::unique_ptr<Font> Font::fromTtf(std::vector<std::uint8_t> ttf) {
    if (ttf.empty() || ttf.size() > INT_MAX) return nullptr;
    std::unique_ptr<Font> font(new Font());
    // The bytes must reach their final home before stbtt_InitFont, which keeps a raw pointer into
    // them.
    font->ttf_ = std::move(ttf);
    font->info_ = std::make_unique<stbtt_fontinfo>();
    const unsigned char* data = font->ttf_.data();
    int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(font->info_.get(), data, offset)) return nullptr;
    if (!font->bake()) return nullptr;
    return font;
}

bool Font::bake() {
    emScale_ = stbtt_ScaleForMappingEmToPixels(info_.get(), 1);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(info_.get(), &ascent, &descent, &lineGap);
    ascent_ = ascent * emScale_;
    // stbtt gives descent as a negative number below the baseline; it is negated here, and
    // subtracted in the line height so that it adds.
    descent_ = -descent * emScale_;
    lineHeight_ = (ascent - descent + lineGap) * emScale_;

    std::vector<int> codepointList; // the characters this font has, by slot
    for (char32_t c : wantedCodepoints()) {
        int glyph = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(c));
        // Glyph 0 is the font's "missing" box; leaving it out makes unsupported characters vanish
        // instead of drawing boxes.
        if (glyph == 0) continue;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(info_.get(), glyph, &advance, &bearing);
        // The slot is the size before the push below, so this line has to come first.
        slots_.emplace(c, static_cast<int>(metrics_.size()));
        codepointList.push_back(static_cast<int>(c));
        metrics_.push_back({glyph, advance * emScale_});
    }
    if (metrics_.empty()) return false;

    for (float pixelSize : kStrikeSizes) {
        std::vector<stbtt_packedchar> packed(codepointList.size());
        stbtt_pack_range range{};
        // STBTT_POINT_SIZE makes stbtt read the size as em height rather than ascent to descent,
        // which matches emScale_.
        range.font_size = STBTT_POINT_SIZE(pixelSize);
        range.array_of_unicode_codepoints = codepointList.data();
        range.num_chars = static_cast<int>(codepointList.size());
        range.chardata_for_range = packed.data();

        // Grows the atlas until every glyph fits.
        int width = 256, height = 256;
        std::vector<unsigned char> coverage;
        for (;;) {
            coverage.assign(static_cast<std::size_t>(width) * height, 0);
            stbtt_pack_context context;
            if (!stbtt_PackBegin(&context, coverage.data(), width, height, 0, kPadding, nullptr)) return false;
            bool fitted = stbtt_PackFontRanges(&context, ttf_.data(), 0, &range, 1) != 0;
            stbtt_PackEnd(&context);
            if (fitted) break;
            // With equal sides the width doubles first: 256x256, 512x256, 512x512. Height
            // therefore reaches 4096 only after width has, and 4096x4096 is the last size tried.
            if (height >= 4096) return false;
            (height < width ? height : width) *= 2;
        }

        Strike strike{pixelSize, toTexture(coverage, width, height), {}};
        strike.glyphs.reserve(packed.size());
        for (std::size_t i = 0; i < packed.size(); ++i) {
            // The pen restarts at zero for each glyph, so every box is relative to its own pen
            // position.
            float x = 0, y = 0;
            stbtt_aligned_quad q;
            stbtt_GetPackedQuad(packed.data(), width, height, static_cast<int>(i), &x, &y, &q, 0);
            // stbtt measures y downwards from the baseline and the atlas from its top.
            strike.glyphs.push_back({{q.x0, -q.y1}, {q.x1, -q.y0}, {q.s0, 1 - q.t1}, {q.s1, 1 - q.t0}});
        }
        strike.atlas.name = "font atlas " + std::to_string(static_cast<int>(pixelSize)) + "px";
        strikes_.push_back(std::move(strike));
    }
    return true;
}

std::vector<int> Font::slotsOf(std::string_view line) const {
    std::vector<int> out;
    // nextCodepoint moves i by at least one byte, which is what ends this loop.
    for (std::size_t i = 0; i < line.size();)
        if (auto it = slots_.find(nextCodepoint(line, i)); it != slots_.end()) out.push_back(it->second);
    return out;
}

float Font::kerning(int previousSlot, int slot) const {
    // A previous slot of -1 marks the start of a line, where there is no pair to kern.
    if (previousSlot < 0) return 0;
    return stbtt_GetGlyphKernAdvance(info_.get(), metrics_[previousSlot].glyphIndex, metrics_[slot].glyphIndex) * emScale_;
}

float Font::measure(std::string_view line, float size) const {
    float width = 0;
    int previous = -1;
    for (int slot : slotsOf(line)) {
        width += kerning(previous, slot) + metrics_[slot].advance;
        previous = slot;
    }
    return width * size;
}

// The lines are views into text, so its storage must outlive them. Empty text gives one empty
// line, and a trailing newline gives an empty last line.
std::vector<std::string_view> Font::wrap(std::string_view text, float size, float maxWidth) const {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view paragraph = text.substr(start, end - start);
        // Greedy: each word joins the line while the line still fits.
        while (maxWidth > 0 && measure(paragraph, size) > maxWidth) {
            std::size_t cut = std::string_view::npos;
            for (std::size_t space = paragraph.find(' '); space != std::string_view::npos; space = paragraph.find(' ', space + 1)) {
                if (space > 0 && measure(paragraph.substr(0, space), size) > maxWidth) break;
                // Remembers the last space whose head still fits: "aa bb cc" with room for five
                // equal characters moves cut from 2 to 5, giving "aa bb" and then "cc".
                cut = space;
            }
            if (cut == std::string_view::npos) {
                cut = paragraph.find(' '); // a word wider than the line keeps a line of its own
                if (cut == std::string_view::npos) break;
            }
            lines.push_back(paragraph.substr(0, cut));
            // The space at the cut goes to neither line. Dropping it also shortens the rest on
            // each pass, so the loop ends.
            paragraph = paragraph.substr(cut + 1);
        }
        lines.push_back(paragraph);
        if (end == text.size()) return lines;
        start = end + 1;
    }
}

const Font::Strike& Font::nearestStrike(float pixelSize) const {
    const Strike* best = &strikes_.front();
    // Compares ratios, not differences: the switch from 24 to 48 comes near 34 pixels, not at 36.
    // On a tie the earlier strike stays.
    for (auto& strike : strikes_)
        if (std::abs(std::log(pixelSize / strike.pixelSize)) < std::abs(std::log(pixelSize / best->pixelSize))) best = &strike;
    return *best;
}

const engine::Texture& Font::placeLine(std::string_view line, float size, float pixelScale, engine::Vec2 pen,
                                       std::vector<GlyphQuad>& out) const {
    // The floor of one pixel keeps the logarithm in nearestStrike defined for a zero size.
    const Strike& strike = nearestStrike(std::max(size * pixelScale, 1.f));
    // Converts strike pixels to canvas units: size 30 at pixelScale 2 wants 60 pixels, picks the
    // 48 strike and scales its boxes by 30 / 48 = 0.625.
    const float toCanvas = size / strike.pixelSize;
    int previous = -1;
    for (int slot : slotsOf(line)) {
        pen.x += kerning(previous, slot) * size;
        const GlyphQuad& g = strike.glyphs[slot];
        // A glyph with an empty box, as a space normally has, adds no quad but still advances the
        // pen.
        if (g.max.x > g.min.x && g.max.y > g.min.y)
            out.push_back({pen + g.min * toCanvas, pen + g.max * toCanvas, g.uvMin, g.uvMax});
        pen.x += metrics_[slot].advance * size;
        previous = slot;
    }
    return strike.atlas;
}

} // namespace platform
