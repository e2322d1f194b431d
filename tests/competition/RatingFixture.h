#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/Graphic.h"
#include "menus/MainSelectionTovel.h"
#include "studio/StudioFixture.h"

namespace competition_test {

// A free-mode look taken from the studio's opening to its rating, as the player meets it.
class RatingTest : public studio_test::StudioTest {
protected:
    DressUpTovel& openEvent(int eventNo, StudioMode which = StudioMode::FreeDress) {
        MainSelectionTovel::EventNo() = eventNo;
        return open(which);
    }
    // The preview, the final-look card's Done and the presentation, up to the outcome.
    void finishLook() {
        previewLook();
        pressDone();
        advance(1.3);
    }
    void previewLook() {
        tap("OkBtn");
        advance(3.5);
    }
    void pressDone() { tap("DoneBtn"); }

    int stored(std::string_view key) { return engine.prefs().getInt(key); }
    std::string text(std::string_view name) { return object(name).getComponent<engine::Text>()->text; }
    int playedCount(std::string_view clip) {
        int count = 0;
        for (auto& played : audio.played()) count += played == clip;
        return count;
    }
};

} // namespace competition_test
