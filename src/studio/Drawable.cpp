#include "studio/Drawable.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "studio/DressUpTovel.h"
#include "studio/painting/Painting.h"

using engine::Rgba;
using engine::Texture;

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

void Drawable::onTriggerExit(engine::BoxCollider2D& other) {
    if (other.gameObject().tag == "LipsticTool") endStroke();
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
    isColor() = false;
    CustomAwake();
    endStroke();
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
    const Rgba pen = toPixel(Pen_Colour());
    // The stroke's coverage is for one pen; another one starts afresh.
    if (pen != strokePen_ || isColor() != strokeInColour_) endStroke();
    strokePen_ = pen;
    strokeInColour_ = isColor();
    if (previous_drag_position == PaintPixel{}) std::fill(stroke_.begin(), stroke_.end(), 0);
    const PaintPixel from = previous_drag_position == PaintPixel{} ? contact : previous_drag_position;
    previous_drag_position = contact;

    const SoftBrush brush{*drawable_texture,
                          stroke_,
                          Pen_Width() + 0.5f, // as wide as a square of that half-width
                          isColor() ? &pen : nullptr,
                          &referenceImageColorsArray,
                          mask.get(),
                          Painting::isLips()};
    brush.paint(from, contact);
}

void Drawable::endStroke() { previous_drag_position = {}; }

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
