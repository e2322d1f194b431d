#pragma once
#include <algorithm>
#include <string>
#include <string_view>

#include "competition/versus/VersusScreen.h"
#include "engine/Button.h"
#include "engine/Resources.h"
#include "studio/StudioFixture.h"

namespace studio_test {

// A studio with its controls up, and the wardrobe's taps as a player makes them.
class WardrobeTest : public StudioTest {
protected:
    DressUpTovel& dressUp(StudioMode which = StudioMode::FreeDress) {
        record().FreeMode = which != StudioMode::Competition;
        enable(which);
        frames(1);
        // The free studio's card closes by itself; the competition's versus screen waits for Start.
        if (which == StudioMode::Competition) studio().part<VersusScreen>()->DescriptionCross();
        for (int i = 0; i < 600 && !shown("MainGrid"); ++i) frames(1);
        settle();
        return studio();
    }

    // Opens the category's strip and, once it is in place, taps one of its buttons.
    void choose(int category, std::string_view button) {
        studio().MainSelectionButton(category);
        settle();
        tap(button);
    }
    // What a lock overlay does with the item under it: runs the item button's action as a preview.
    void preview(int category, std::string_view button) {
        studio().MainSelectionButton(category);
        settle();
        record().isLockedClicked = true;
        object(button).getComponent<engine::Button>()->click();
    }

    engine::Sprite resource(const std::string& path) { return engine.resources().sprite(path); }
    engine::Sprite picture(std::string_view part) { return image(part).sprite; }
    // A highlight is on when its picture shows and its button's plain look does not.
    bool lit(std::string_view glow) { return shown(glow) && !object(glow).parent()->child(0)->activeSelf(); }
    int taskSounds() {
        const auto& played = audio.played();
        return static_cast<int>(std::count_if(played.begin(), played.end(),
                                              [](const std::string& clip) { return clip.starts_with("sounds/task"); }));
    }
    int vibrations() { return engine.device().vibrations; }
};

inline std::string nth(std::string_view name, int n) { return std::string(name) + "[" + std::to_string(n - 1) + "]"; }

} // namespace studio_test
