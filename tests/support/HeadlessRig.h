#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "core/GameSession.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "platform/headless/HeadlessAudio.h"
#include "support/TestScene.h"

namespace testing_support {

// A headless engine for one test, played as a player meets it: a new game with a session of its
// own; the log is read from where it stood at the start; taps and time mean what they mean to the
// script driver. Sounds are recorded in `audio`.
class HeadlessRig {
public:
    HeadlessRig() = default;
    HeadlessRig(const HeadlessRig&) = delete;
    HeadlessRig& operator=(const HeadlessRig&) = delete;

    // The game's own scenes, by name and build index.
    void registerGameScenes();
    // The app-wide objects of the kept scene: the error reporter and the ad services.
    void installServices();

    void frames(int count, float dt = 1.f / 60.f);
    // Frames of 1/60 s for the given seconds.
    void advance(double seconds);
    // Press and release at the object's centre, a frame each; the object must be shown.
    void tap(std::string_view name);
    // The same at a canvas point; the topmost target takes it.
    void tapAt(engine::Vec2 at);

    // The named object, searched in the active scene then the kept one; a test fails without it.
    engine::GameObject& object(std::string_view name);
    bool shown(std::string_view name) { return object(name).activeInHierarchy(); }
    // The text of the object's label, or of the first label under it.
    std::string text(std::string_view name);
    // A diagnostic line holding the text has been written since the rig started.
    bool logged(std::string_view text) const;

    GameSession session;
    platform::HeadlessAudio audio{[this] { return engine.time().unscaledTime; }};
    engine::Engine engine{engine::Services{.audio = &audio}};

private:
    std::size_t logStart_ = engine::log().lines().size();
};

} // namespace testing_support
