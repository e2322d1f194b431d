#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "studio/PaintTools.h"

// The make-up kit's pictures under "paint/" (files under assets/art/paint/): the tools, the face
// layers' default looks and masks, the hints, the tutorial hand and the colour highlight.
namespace paint_shades {

// Every face layer covers the whole head (in the head's own units) at this many pixels a unit.
inline constexpr engine::Vec2 kFaceSize{130, 156};
inline constexpr int kLayerPixelsPerUnit = 3;

// A tool is drawn pointing down with its tip at the picture's centre, so the tool's position is
// where it paints.
inline constexpr float kToolScale = 1.3f;
inline constexpr engine::Vec2 kToolSize{80 * kToolScale, 300 * kToolScale};
inline constexpr engine::Vec2 kHandSize{70, 100};
inline constexpr engine::Vec2 kGlowSize{150, 150};

inline constexpr std::string_view kBareLayer = "paint/layer/bare"; // nothing painted yet
// The lips as the face shows them before any lipstick; its pixels are the lipstick's mask, which
// paints only where they are not clear.
inline constexpr std::string_view kLipsLayer = "paint/layer/lips";
inline constexpr std::string_view kHand = "paint/hand";
inline constexpr std::string_view kGlow = "paint/glow";

// The shades a kind's colour buttons paint, button n at n - 1; the tools' pictures
// (assets/art/paint/tool/<kind>/_variants.tsv) show the same colours.
inline constexpr int kShadesPerKind = 5;
const std::array<engine::Color, kShadesPerKind>& shades(studio::MakeUp kind);

// The tool's picture for shade n (1-based); the eyelashes' tool has one picture for all shades.
std::string toolPicture(studio::MakeUp kind, int n);

// Where on the face a kind's paint may land, drawn over the body art at the layers' size; the
// lipstick's is the lips themselves.
std::string_view maskPicture(studio::MakeUp kind);

// Dotted outlines of where a kind goes on the face, with the size and place they are drawn for.
struct Hint {
    std::string_view path;
    engine::Vec2 size;     // in the head's units
    engine::Vec3 position; // on the head
};
inline constexpr Hint kLipsHint{"paint/hint/lips", {60, 32}, {0, -42, 0}};
inline constexpr Hint kBlushHint{"paint/hint/blush", {124, 30}, {0, -20, 0}};
inline constexpr Hint kBrowsHint{"paint/hint/brows", {100, 16}, {0, 31, 0}};
inline constexpr Hint kLidsHint{"paint/hint/lids", {100, 26}, {0, 10, 0}};

} // namespace paint_shades
