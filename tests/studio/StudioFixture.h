#pragma once
#include <gtest/gtest.h>

#include <string_view>

#include "assets/BuiltAssets.h"
#include "competition/versus/VersusScreen.h"
#include "core/GameManager.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "scenes/StudioScenes.h"
#include "studio/DressUpTovel.h"
#include "support/HeadlessRig.h"

namespace studio_test {

// Plays a registered studio scene headless, as a player meets it.
class StudioTest : public ::testing::Test, public testing_support::HeadlessRig {
protected:
    StudioTest() {
        testing_support::useBuiltAssets(engine.resources());
        registerGameScenes();
    }

    // Opens the studio and waits until its controls are up and the opening framing has landed. The
    // free-mode card closes by itself after 3 s; the competition's versus screen is closed as Start does.
    DressUpTovel& open(StudioMode which = StudioMode::FreeDress) {
        enable(which);
        frames(1);
        if (which == StudioMode::Competition) studio().part<VersusScreen>()->DescriptionCross();
        for (int i = 0; i < 600 && !shown("MainGrid"); ++i) frames(1);
        settle();
        return studio();
    }
    // Only makes the scene active: its components are enabled but have not started.
    void enable(StudioMode which) { engine.scenes().activateNow(engine.scenes().indexOf(studioSceneName(which))); }

    DressUpTovel& studio() { return *engine.findComponent<DressUpTovel>(); }
    GameManager& record() { return GameManager::instance(); }

    engine::Image& image(std::string_view name) { return *object(name).getComponent<engine::Image>(); }
    engine::Animator& modelAnimator() { return *object("character").getComponent<engine::Animator>(); }

    // Long enough for any framing and the moves chained to its end.
    void settle() { advance(1.5); }
};

struct Shot {
    float x, y, scale;
};

// Local position (within half a unit) and uniform scale (within a thousandth), as scripts check.
inline ::testing::AssertionResult isAt(const engine::GameObject& object, Shot expected) {
    auto p = object.localPosition;
    auto s = object.localScale;
    if (std::abs(p.x - expected.x) <= 0.5f && std::abs(p.y - expected.y) <= 0.5f &&
        std::abs(s.x - expected.scale) <= 0.001f && std::abs(s.y - expected.scale) <= 0.001f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << object.name() << " at (" << p.x << ", " << p.y << ") scale " << s.x
                                         << ", expected (" << expected.x << ", " << expected.y << ") scale "
                                         << expected.scale;
}

// The studio's shots, as the player sees them settle.
inline constexpr Shot kWideBackdrop{0, 0, 1.46524f};
inline constexpr Shot kMakeUpBackdrop{0, 0, 1.26524f};
inline constexpr Shot kFeetBackdrop{238, 375, 3.4f};
inline constexpr Shot kHandsBackdrop{-342, -1050, 5.f};
inline constexpr Shot kBagBackdrop{350, -503, 3.6f};
inline constexpr Shot kFullFigure{0, 82, 0.76f};
inline constexpr Shot kFace{-33, -2789, 6.6f};
inline constexpr Shot kUpperBody{-14, -998, 2.87f};

} // namespace studio_test
