/*
 * Reaches an item's button through the lock's parent, then sets whether it can be tapped or clicks
 * it from code. A lock without a parent, or whose parent has no button, is left alone.
 */
#include "progression/LockedItem.h"

#include "core/GameManager.h"
#include "core/StudioMode.h"
#include "engine/Button.h"
#include "engine/Engine.h"

namespace locked_item {

namespace {

engine::Button* itemButton(engine::GameObject& lock) {
    auto* item = lock.parent();
    return item ? item->getComponent<engine::Button>() : nullptr;
}

// Categories 10 to 14 of the paint studio are painted with tools, not put on by a tap.
bool paintedCategory(engine::Engine& engine) {
    const int category = GameManager::instance().SelectedState;
    return openStudioMode(engine) == StudioMode::FreePaint && category >= 10 && category <= 14;
}

} // namespace

void setOpen(engine::GameObject& lock, bool open) {
    if (auto* button = itemButton(lock)) button->interactable = open;
}

void press(engine::GameObject& lock) {
    auto* button = itemButton(lock);
    if (!button) return;
    const bool wasOpen = button->interactable;
    // Tappable just for the click, then put back: a shut item is shut again afterwards, whatever
    // its handlers did to this setting.
    button->interactable = true;
    button->click();
    button->interactable = wasOpen;
}

void preview(engine::GameObject& lock) {
    if (!paintedCategory(lock.engine())) press(lock);
}

} // namespace locked_item
