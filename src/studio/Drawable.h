#pragma once
#include <string_view>
#include <vector>

#include "core/GameSession.h"
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Texture.h"
#include "studio/painting/SoftBrush.h"

// The 8-bit pixel a colour paints as.
engine::Rgba toPixel(engine::Color colour);

// One face layer the make-up tools paint on: a picture with a texture of its own and a box
// trigger. While a tool stays inside the trigger, every physics step paints the soft brush along
// the path from the previous contact to the tool's position, only where the layer's mask lets it.
// A stroke ends when the tool leaves the trigger, so the next one never starts with a line from
// where the last one ended.
class Drawable final : public engine::Behaviour<Drawable> {
public:
    static constexpr std::string_view kTypeName = "Drawable";
    using Brush = void (Drawable::*)(engine::Vec2 world);

    // The pen is shared by every layer; the settings and the colour selection set it.
    static engine::Color& Pen_Colour() { return GameSession::current().studio.Pen_Colour; }
    // The brush radius less half a pixel, in texture pixels.
    static int& Pen_Width() { return GameSession::current().studio.Pen_Width; }
    // Colour mode paints the pen colour; pattern mode copies the current pattern's pixels.
    static bool& isColor() { return GameSession::current().studio.isColor; }

    Brush current_brush = &Drawable::PenBrush;
    bool Reset_Canvas_On_Play = true; // a fresh face every time the studio opens
    engine::Ref<engine::Image> drawable_sprite;
    engine::Sprite drawable_texture;
    // (0, 0) stands for "no contact in this stroke", so its first contact paints a lone dot.
    PaintPixel previous_drag_position;
    // The feature this layer's make-up belongs on, the layer's size: paint lands only where it is
    // opaque, fading with it; null paints anywhere.
    engine::Sprite mask;
    engine::Sprite defaultImage;
    std::vector<engine::Sprite> referenceImage; // patterns, each of the layer's size
    engine::Sprite referenceImageTexture;
    std::vector<engine::Rgba> referenceImageColorsArray;
    std::vector<engine::Rgba> defaultImageColorsArray;
    std::vector<engine::Rgba> drawableImageColorsArray; // snapshot for the settings; painting ignores it

    void start() override;
    void onTriggerStay(engine::BoxCollider2D& other) override;
    void onTriggerExit(engine::BoxCollider2D& other) override;

    void PenBrush(engine::Vec2 world);
    void CustomAwake();
    void ChangePenPattern(int index);
    void ResetCanvas();
    void SetReferenceImageComplete();
    void GetNumberOfPixelToChange();

    // Where a world point lands on the texture.
    PaintPixel contactPixel(engine::Vec2 world) const;
    // One brush step: a dot at the stroke's first contact, else the path from the previous one.
    // Only the rectangle it covers is written and marked for upload.
    void paintAt(PaintPixel contact);
    void endStroke();

    static engine::HandlerTable handlerTable();
    static engine::FieldTable fieldTable();

private:
    void fill(const std::vector<engine::Rgba>& pixels);

    std::vector<std::uint8_t> stroke_; // the brush's coverage in the current stroke
    engine::Rgba strokePen_;
    bool strokeInColour_ = true;
};
