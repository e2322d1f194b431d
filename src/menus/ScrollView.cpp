#include "menus/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace {

// Sideways this far, and more sideways than up or down, a drag pages the list.
constexpr float kSwipeDistance = 120;

} // namespace

void ScrollView::onEnable() {
    if (content) restY_ = content->localPosition.y;
}

void ScrollView::onDrag(const engine::PointerEvent& event) {
    if (!content) return;
    content->localPosition.y = std::clamp(content->localPosition.y + event.delta.y, restY_, restY_ + travel);

    const engine::Vec2 moved = event.position - event.pressPosition;
    if (swipeTaken_ || std::abs(moved.x) < kSwipeDistance || std::abs(moved.x) <= std::abs(moved.y)) return;
    swipeTaken_ = true;
    engine().input().cancelClick();
    if (swiped) swiped(moved.x < 0);
}
