/*
 * On enable, puts each child at the slot of its current sibling index.
 */
#include "scenes/StripSlots.h"

#include <algorithm>

#include "engine/GameObject.h"

void StripSlots::onEnable() {
    auto& content = gameObject();
    // Children beyond the last slot keep their positions.
    int count = std::min(content.childCount(), static_cast<int>(slots.size()));
    for (int index = 0; index < count; ++index) content.child(index)->localPosition = slots[index];
}
