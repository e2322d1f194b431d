/*
 * Follows the selected category by clicking the button of the section that lists it, and colours
 * the buttons and captions when told which section is in view.
 */
#include "scenes/BarSections.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/Button.h"

void BarSections::update() {
    const int selected = GameManager::instance().SelectedState;
    if (selected == followed_) return;
    // Stored before any click, so each change is acted on once, even when no section lists the
    // category.
    followed_ = selected;
    for (auto& section : sections)
        if (std::ranges::find(section.categories, selected) != section.categories.end())
            if (auto* button = section.button ? section.button->getComponent<engine::Button>() : nullptr) button->click();
}

void BarSections::mark(int index) {
    for (int i = 0; i < static_cast<int>(sections.size()); ++i) {
        auto* button = sections[i].button.get();
        if (!button) continue;
        // An index outside the list leaves every section unmarked.
        const bool inView = i == index;
        button->getComponent<engine::Image>()->color = inView ? marked : unmarked;
        if (auto* words = sections[i].caption.get()) words->color = inView ? markedText : unmarkedText;
    }
}
