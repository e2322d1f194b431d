#pragma once
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/Math.h"

// What differs between the items of a wardrobe slot, by 1-based item number, and where the
// sparkles of a choice burst.
namespace wardrobe {

template <std::size_t N>
constexpr bool among(const std::array<int, N>& items, int n) {
    return std::find(items.begin(), items.end(), n) != items.end();
}

// Long dresses whose picture leaves the arms to a sleeve part, the one with a scarf, and those
// with a back part drawn behind the figure.
inline constexpr std::array kLongDressWithArmPart{1, 6, 7, 8, 9, 15, 17, 18};
inline constexpr int kLongDressWithScarf = 7;
inline constexpr std::array kLongDressWithBack{1, 2, 4, 5, 6, 7, 9, 11, 12, 13, 17, 19, 20};

// Short dresses with a sleeve part, and the one worn with the model's own right hand showing.
inline constexpr std::array kShortDressWithArmPart{2, 3, 5, 6, 8, 9, 13, 15, 16, 17, 19};
inline constexpr int kShortDressWithRightHand = 23;

// A dress kind's buttons ignore taps for this long after one of them was tapped.
inline constexpr float kDressButtonLockSeconds = 0.4f;

// The sparkle burst `bag` lives in the effect space (100 canvas units to one unit); it is moved to
// the item before it plays.
inline constexpr engine::Vec3 kShoesSparkle{0.47f, -0.84f, 0};
inline constexpr engine::Vec3 kBangelsSparkle{0.52f, -0.76f, 0};
inline constexpr engine::Vec3 kBagSparkle{-0.4f, 0.4f, 0};

inline constexpr engine::Vec3 sideItemSparkle(int n) {
    if (among(std::array{3, 4, 7, 8}, n)) return {0.64f, 0.41f, 0};
    if (n == 6) return {0.22f, 1.26f, 0};
    return {-0.7f, 1.3f, 0};
}

// Side item 2 number 2 is the guitar, with its own animation and sparkle spot.
inline constexpr int kGuitar = 2;
inline constexpr engine::Vec3 kGuitarSparkle{1.2f, -1.6f, 0};
inline constexpr engine::Vec3 kSideItem2Sparkle{0.023f, -1.688f, 0};
inline constexpr std::string_view sideItem2State(int n) { return n == kGuitar ? "guitarr2" : "sideItem2"; }

// The face burst `mask` grows and drifts to the earrings or to the mask.
struct Burst {
    float scale;
    engine::Vec3 position;
};
inline constexpr Burst kEaringsBurst{0.9080151f, {-0.68f, 0.14f, 0}};
inline constexpr Burst kMaskBurst{0.5843593f, {-0.476f, 0.847f, 0}};
inline constexpr float kBurstGrowSeconds = 0.2f;
inline constexpr float kBurstDriftSeconds = 0.5f;

// Earrings pop in from nothing to their size on the model.
inline constexpr float kEaringsScale = 0.2758155f;
inline constexpr float kEaringsPopSeconds = 0.3f;

// Shoes draw in from the soles up.
inline constexpr float kShoesDrawSeconds = 0.5f;

// A new background wipes up over the old one while a rising sparkle crosses the screen.
inline constexpr engine::Vec3 kRiseFrom{0, -688, 0};
inline constexpr engine::Vec3 kRiseTo{0, 540, 0};
inline constexpr float kRiseSeconds = 0.8f;
inline constexpr float kWipeSeconds = 0.5f;
inline constexpr float kRiseLingerSeconds = 0.5f;

} // namespace wardrobe
