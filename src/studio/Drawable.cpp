#include "studio/Drawable.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "studio/DressUpTovel.h"
#include "studio/painting/Painting.h"

using engine::Rgba;
using engine::Texture;

namespace {

// Marks the pixels of one brush step straight in the texture. A pixel ends the same whichever of
// the overlapping squares reaches it first (the lips mask reads the alpha the pen or pattern wrote,
// and writing the same value again changes nothing), so each covered pixel is written once.
struct Marker {
    Rgba* pixels;
    int width, height;
    int penWidth;
    bool lipsOnly;
    const std::vector<Rgba>* pattern; // null in colour mode
    Rgba pen;

    void pixel(std::size_t index) const {
        Rgba& target = pixels[index];
        // The lipstick only paints where the lips already show.
        if (lipsOnly && target.a == 0) return;
        if (!pattern) target = pen;
        else if (index < pattern->size()) target = (*pattern)[index]; // nothing loaded: nothing painted
    }

    // Columns outside the texture are skipped, and so are rows outside it.
    void run(int y, int left, int right) const {
        if (y < 0 || y >= height) return;
        left = std::max(left, 0);
        right = std::min(right, width - 1);
        if (right < left) return;
        const std::size_t row = static_cast<std::size_t>(y) * width;
        if (!lipsOnly && !pattern) std::fill(pixels + row + left, pixels + row + right + 1, pen);
        else
            for (int x = left; x <= right; ++x) pixel(row + x);
    }

    // A square of half-width `penWidth` at every step of 1 / distance along the line, both ends
    // included when they fall on a step; a line of no length is one square. t counts steps rather
    // than summing them, so rounding never drops the end.
    //
    // Steps are at most a pixel apart and rounding keeps neighbours within a pixel, so the squares
    // meeting a row always join into one run, from the leftmost one's edge to the rightmost's.
    void line(PaintPixel from, PaintPixel to) const {
        if (penWidth < 0) return;
        const double dx = to.x - from.x, dy = to.y - from.y;
        const double distance = std::sqrt(dx * dx + dy * dy);
        const int steps = static_cast<int>(distance);
        // Rounded points between two pixels stay between them, so these rows hold every square.
        const int lowest = std::min(from.y, to.y) - penWidth;
        struct Span {
            int left = std::numeric_limits<int>::max(), right = std::numeric_limits<int>::min();
        };
        std::vector<Span> rows(static_cast<std::size_t>(std::abs(to.y - from.y) + 2 * penWidth + 1));
        for (int i = 0; i <= steps; ++i) {
            const double t = steps == 0 ? 0 : i / distance;
            const int cx = static_cast<int>(std::lround(from.x + dx * t));
            const int cy = static_cast<int>(std::lround(from.y + dy * t));
            for (int y = cy - penWidth; y <= cy + penWidth; ++y) {
                Span& span = rows[static_cast<std::size_t>(y - lowest)];
                span.left = std::min(span.left, cx - penWidth);
                span.right = std::max(span.right, cx + penWidth);
            }
        }
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (rows[r].left <= rows[r].right) run(lowest + static_cast<int>(r), rows[r].left, rows[r].right);
    }
};

} // namespace

Rgba toPixel(engine::Color colour) {
    auto channel = [](float c) { return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.f, 1.f) * 255)); };
    return {channel(colour.r), channel(colour.g), channel(colour.b), channel(colour.a)};
}

void Drawable::start() {
    CustomAwake();
    referenceImageColorsArray.clear();
    if (!referenceImage.empty() && referenceImage[0]) referenceImageColorsArray = referenceImage[0]->pixels();
    defaultImageColorsArray.clear();
    if (defaultImage) defaultImageColorsArray = defaultImage->pixels();
    if (Reset_Canvas_On_Play) ResetCanvas();
}

void Drawable::onTriggerStay(engine::BoxCollider2D& other) {
    if (other.gameObject().tag != "LipsticTool") return;
    // Held tools tilt from the first paint on.
    if (auto* studio = DressUpTovel::instance) studio->painting().pointer = true;
    (this->*current_brush)(other.gameObject().position().xy());
}

void Drawable::PenBrush(engine::Vec2 world) {
    if (drawable_texture) paintAt(contactPixel(world));
}

void Drawable::CustomAwake() {
    current_brush = &Drawable::PenBrush;
    drawable_sprite = gameObject().getComponent<engine::Image>();
    drawable_texture = drawable_sprite ? drawable_sprite->sprite : nullptr;
    // Only the texture goes back to the first pattern: the pixels of a pattern chosen earlier
    // stay in effect.
    referenceImageTexture = referenceImage.empty() ? nullptr : referenceImage[0];
}

void Drawable::ChangePenPattern(int index) {
    isColor = false;
    CustomAwake();
    // An index without a pattern leaves the current one in effect.
    if (index < 0 || index >= static_cast<int>(referenceImage.size()) || !referenceImage[index]) return;
    referenceImageTexture = referenceImage[index];
    referenceImageColorsArray = referenceImageTexture->pixels();
    GetNumberOfPixelToChange();
}

void Drawable::ResetCanvas() { fill(defaultImageColorsArray); }

void Drawable::SetReferenceImageComplete() { fill(referenceImageColorsArray); }

void Drawable::GetNumberOfPixelToChange() {
    drawableImageColorsArray.clear();
    if (drawable_texture) drawableImageColorsArray = drawable_texture->pixels();
}

// Local units map to pixels by the picture's own size on its rectangle; the layer's scale is
// already undone by the change to local space.
PaintPixel Drawable::contactPixel(engine::Vec2 world) const {
    const Texture& texture = *drawable_texture;
    const engine::GameObject& layer = gameObject();
    const engine::Vec2 local = layer.worldToLocal(world);
    const float rectWidth = layer.size.x > 0 ? layer.size.x : static_cast<float>(texture.width());
    const float pixelsPerUnit = static_cast<float>(texture.width()) / rectWidth;
    return {static_cast<int>(std::lround(local.x * pixelsPerUnit + texture.width() / 2.f)),
            static_cast<int>(std::lround(local.y * pixelsPerUnit + texture.height() / 2.f))};
}

void Drawable::paintAt(PaintPixel contact) {
    Texture& texture = *drawable_texture;
    const PaintPixel from = previous_drag_position == PaintPixel{} ? contact : previous_drag_position;
    previous_drag_position = contact;

    const Marker marker{texture.data(),
                        texture.width(),
                        texture.height(),
                        Pen_Width,
                        Painting::isLips,
                        isColor ? nullptr : &referenceImageColorsArray,
                        toPixel(Pen_Colour)};
    marker.line(from, contact);

    const int left = std::min(from.x, contact.x) - Pen_Width, bottom = std::min(from.y, contact.y) - Pen_Width;
    const int side = 2 * Pen_Width + 1;
    texture.markChanged({left, bottom, std::abs(contact.x - from.x) + side, std::abs(contact.y - from.y) + side});
}

void Drawable::fill(const std::vector<Rgba>& pixels) {
    // A layer without that picture keeps what it shows.
    if (drawable_texture && !pixels.empty()) drawable_texture->setPixels(pixels);
}

engine::HandlerTable Drawable::handlerTable() {
    using engine::handler;
    return {
        handler("CustomAwake", &Drawable::CustomAwake),
        handler("ChangePenPattern", &Drawable::ChangePenPattern),
        handler("ResetCanvas", &Drawable::ResetCanvas),
        handler("SetReferenceImageComplete", &Drawable::SetReferenceImageComplete),
        handler("GetNumberOfPixelToChange", &Drawable::GetNumberOfPixelToChange),
    };
}

engine::FieldTable Drawable::fieldTable() {
    using engine::field;
    return {
        field("Pen_Width", &Pen_Width),
        field("isColor", &isColor),
        field("Reset_Canvas_On_Play", &Drawable::Reset_Canvas_On_Play),
    };
}
