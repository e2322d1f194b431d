#pragma once
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

// Lays an item strip's buttons out by their order among their siblings: the shuffle reorders
// them, and the strip shows that order. Added after the shuffle, so it lays out what it drew.
class StripSlots final : public engine::Behaviour<StripSlots> {
public:
    static constexpr std::string_view kTypeName = "StripSlots";

    std::vector<engine::Vec3> slots; // the place of each sibling position, as the strip was built

    void onEnable() override;
};
