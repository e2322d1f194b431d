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

// Backdrop shots. The close-ups put their part in the stage between the item strip (its top at
// canvas y -280) and the top bar (its bottom at 805), clear of the controls at the screen's
// edges, with her face off the top of the screen.
inline constexpr Shot kWideBackdrop{{0, 0, 0}, 1.46524f};
inline constexpr Shot kFeetBackdrop{{238, 375, 0}, 3.4f};   // both feet, soles just above the strip
inline constexpr Shot kHandsBackdrop{{-342, -1050, 0}, 5.f}; // the right wrist and hand
inline constexpr Shot kBagBackdrop{{350, -503, 0}, 3.6f};    // the bag whole, in the middle of the stage
// The make-up half and the way back pull the backdrop a little closer than the wide shot.
inline constexpr Shot kMakeUpBackdrop{{0, 0, 0}, 1.26524f};

// Model shots. The whole figure stands about 960 canvas px tall with her soles on the strip's top
// edge; the face close-up centres her face in the stage at about two thirds of its width; the
// upper body shows hair and necklace from the bust up.
inline constexpr Shot kFullFigure{{0, 82, 0}, 0.76f};
inline constexpr Shot kFaceCloseUp{{-33, -2789, 0}, 6.6f};
inline constexpr Shot kUpperBody{{-14, -998, 0}, 2.87f};
// Coming back from the final-look view lands a touch off the styling shots.
inline constexpr Shot kFinalLookFigure{{1, 82, 0}, 0.78f};
inline constexpr Shot kFinalLookFace{{-30, -2789, 0}, 6.6f};

} // namespace studio
