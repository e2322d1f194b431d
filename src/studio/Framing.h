#pragma once
#include <array>

#include "engine/Math.h"

namespace studio {

// The category bar selects one of these numbers; item strips and bar buttons are indexed by it.
inline constexpr int kCategoryCount = 28;

// Where a framing puts an object and how far it scales it, local to the object's parent.
struct Shot {
    engine::Vec3 position;
    float scale = 1;
};

// Close-ups of accessories zoom the backdrop `Bg3` (the model rides along as its child); face and
// upper body zoom the model inside the backdrop.
enum class Framing { Unchanged, Wide, Feet, Hands, Bag, Face, HairOnce, UpperBody };

inline constexpr std::array<Framing, kCategoryCount> kFramingByCategory = [] {
    std::array<Framing, kCategoryCount> table{};
    for (int c : {0, 1, 8, 23}) table[c] = Framing::Wide;
    table[3] = Framing::Feet;
    table[6] = Framing::Hands;
    table[7] = Framing::Bag;
    for (int c : {9, 10, 11, 12, 13, 14, 15, 16, 21}) table[c] = Framing::Face;
    for (int c : {17, 18, 19, 20}) table[c] = Framing::HairOnce;
    for (int c : {22, 27}) table[c] = Framing::UpperBody;
    return table;
}();

inline Framing framingFor(int category) {
    return category >= 0 && category < kCategoryCount ? kFramingByCategory[category] : Framing::Unchanged;
}

// Backdrop shots.
inline constexpr Shot kWideBackdrop{{0, 0, 0}, 1.46524f};
inline constexpr Shot kFeetBackdrop{{80, 341, 0}, 2.11f};
inline constexpr Shot kHandsBackdrop{{-147, -395, 0}, 2.898403f};
inline constexpr Shot kBagBackdrop{{127, -349, 0}, 2.46f};
// The make-up half and the way back pull the backdrop a little closer than the wide shot.
inline constexpr Shot kMakeUpBackdrop{{0, 0, 0}, 1.26524f};

// Model shots.
inline constexpr Shot kFullFigure{{7, 15, 0}, 0.52f};
inline constexpr Shot kFaceCloseUp{{-13, -1266, 0}, 2.882f};
inline constexpr Shot kUpperBody{{-13, -769, 0}, 1.9f};
// Coming back from the final-look view lands a touch off the styling shots.
inline constexpr Shot kFinalLookFigure{{8, 15, 0}, 0.54f};
inline constexpr Shot kFinalLookFace{{8, -1266, 0}, 2.882f};

} // namespace studio
