#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Engine;
}

// The device back key as a phone player expects it: it closes the top open panel, else it takes
// the screen's own way back. It only ever presses a button the player could press now, so back
// does exactly what that tap does (its sound, its question, its restore), and nothing while the
// top panel offers no way out or a full-screen ad covers the game.
class BackKey final : public engine::Behaviour<BackKey> {
public:
    static constexpr std::string_view kTypeName = "BackKey";

    // A panel and the button that closes it, by path under the panel; no button: back waits
    // until the panel goes by itself.
    struct Exit {
        std::string_view panel;
        std::string_view button = {};
    };
    struct Route {
        engine::Ref<engine::GameObject> panel;
        engine::Ref<engine::Button> button;
    };

    std::vector<Route> panels; // the top one first
    engine::Ref<engine::Button> wayBack;

    // Wires the scene's table of panels, top first, and its way back (a button's path, or none).
    static BackKey& wire(engine::GameObject& holder, std::span<const Exit> exits, std::string_view wayBack = {});
    // The frame's back press for the game, unless a full-screen ad lies over it: then it is the ad's.
    static bool takeForGame(engine::Engine& engine);

    void update() override;

private:
    engine::Button* target() const;
};
