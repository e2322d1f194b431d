#pragma once
#include <array>
#include <string_view>

// The buttons that bring up a half of the category bar, as rows: which half shows, what the model
// plays, which category opens and what `SwitchCount` becomes.
namespace studio {

enum class Half {
    Dress,
    MakeUp,
    MakeUpOver, // the make-up half shows over the dress half; the flags stay as they are
};

struct HalfStep {
    Half half;
    std::string_view modelState; // empty: the model plays nothing
    int category;                // -1: none opens
    bool categoryFirst;          // the category opens before the model plays
    int switchCount;             // -1: left as it is
};

inline constexpr HalfStep kDressItemStep{Half::Dress, "CharFaceZoomBack", 0, false, 1};
inline constexpr HalfStep kMakeUpItemStep{Half::MakeUpOver, "CharFaceZoom", -1, false, -1};
inline constexpr HalfStep kAccessoriesStep{Half::MakeUp, "CharFaceZoom", 7, true, 2};

// The paint studio's order, by the cross-scene `WhichGamePlay`: 0 make-up first, 1 dressing first.
inline constexpr std::array<HalfStep, 2> kFirstHalf{{
    {Half::MakeUp, "CharFaceZoom", 9, false, 1},
    {Half::Dress, "", 17, false, 0},
}};
inline constexpr std::array<HalfStep, 2> kSecondHalf{{
    {Half::Dress, "CharFaceZoomBack", 17, false, 1},
    {Half::MakeUp, "CharFaceZoom", 7, false, 0},
}};

} // namespace studio
