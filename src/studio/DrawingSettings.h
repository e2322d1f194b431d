#pragma once
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class Drawable;

// The pen of the make-up tools as the colour buttons set it, applied to the listed layers.
class DrawingSettings final : public engine::Behaviour<DrawingSettings> {
public:
    static constexpr std::string_view kTypeName = "DrawingSettings";

    // Entry 0 is the current layer: every colour selection puts its layer there.
    std::vector<engine::Ref<Drawable>> drawables;
    float Transparency = 1;

    void SetMarkerColour(engine::Color colour);
    void SetPattern(int index);
    void SetMarkerWidth(int width);
    void SetMarkerWidth(float width);
    void SetTransparency(float amount);
    void SetMarkerRed();
    void SetMarkerGreen();
    void SetMarkerBlue();
    void SetEraser();
    void PartialSetEraser();

    static engine::HandlerTable handlerTable();
};
