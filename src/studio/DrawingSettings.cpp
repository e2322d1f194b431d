/*
 * Turns the choices made on the pen controls into the one pen that all Drawable layers share. A
 * new colour or pattern is also passed on to each listed layer, while width and transparency only
 * change a setting and call no layer.
 */
#include "studio/DrawingSettings.h"

#include <cmath>

#include "studio/Drawable.h"

void DrawingSettings::SetMarkerColour(engine::Color colour) {
    Drawable::Pen_Colour() = colour;
    for (auto& layer : drawables)
        if (layer) layer->GetNumberOfPixelToChange();
}

void DrawingSettings::SetPattern(int index) {
    for (auto& layer : drawables)
        if (layer) layer->ChangePenPattern(index);
}

void DrawingSettings::SetMarkerWidth(int width) { Drawable::Pen_Width() = width; }

// Rounds to the nearest whole, so 4.6 becomes 5. Without the cast, lround's long would fit the int
// and float overloads equally well and the call would not compile.
void DrawingSettings::SetMarkerWidth(float width) { SetMarkerWidth(static_cast<int>(std::lround(width))); }

void DrawingSettings::SetTransparency(float amount) {
    // Kept besides the pen's own alpha because red, green and blue each replace the whole pen
    // colour and take their alpha from here.
    Transparency = amount;
    Drawable::Pen_Colour().a = amount;
}

void DrawingSettings::SetMarkerRed() { SetMarkerColour({1, 0, 0, Transparency}); }

void DrawingSettings::SetMarkerGreen() { SetMarkerColour({0, 1, 0, Transparency}); }

void DrawingSettings::SetMarkerBlue() { SetMarkerColour({0, 0, 1, Transparency}); }

// Erasing is painting in white; Transparency plays no part in it.
void DrawingSettings::SetEraser() { SetMarkerColour(engine::Color::white()); }

void DrawingSettings::PartialSetEraser() { SetEraser(); }

engine::HandlerTable DrawingSettings::handlerTable() {
    using engine::handler;
    using S = DrawingSettings;
    return {
        handler("SetPattern", &S::SetPattern),
        handler("SetMarkerWidth", static_cast<void (S::*)(int)>(&S::SetMarkerWidth)),
        handler("SetMarkerRed", &S::SetMarkerRed),
        handler("SetMarkerGreen", &S::SetMarkerGreen),
        handler("SetMarkerBlue", &S::SetMarkerBlue),
        handler("SetEraser", &S::SetEraser),
        handler("PartialSetEraser", &S::PartialSetEraser),
    };
}
