/*
 * Clamps each drag between restY_ and restY_ plus travel, so travel must not be negative.
 */
#include "menus/ScrollView.h"

#include <algorithm>

void ScrollView::onEnable() {
    if (content) restY_ = content->localPosition.y;
}

void ScrollView::onDrag(const engine::PointerEvent& event) {
    if (!content) return;
    content->localPosition.y = std::clamp(content->localPosition.y + event.delta.y, restY_, restY_ + travel);
}
