#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Texture.h"

namespace engine {

// Anything drawn in the object's rectangle; a raycast target catches touches there.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// A picture stretched over the object's rectangle (its sprite's own size when the rectangle is
// empty), tinted by colour, optionally cut to a fill amount.
class Image final : public Graphic {
public:
    static constexpr std::string_view kTypeName = "Image";
    std::string_view typeName() const override { return kTypeName; }

    Sprite sprite;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    int fillOrigin = 0;   // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0 bottom, 1 right, 2 top, 3 left
    bool fillClockwise = true;
    bool preserveAspect = false;
};

enum class TextAlign { Left, Center, Right };

class Text final : public Graphic {
public:
    static constexpr std::string_view kTypeName = "Text";
    std::string_view typeName() const override { return kTypeName; }
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 48;
    bool bold = false;
    TextAlign align = TextAlign::Center;
};

} // namespace engine
