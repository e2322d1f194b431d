/*
 * Lets a test play the game as a player would, by feeding pointer input to a headless engine and
 * ticking it. Taps and waits both reduce to frames, and the lookups by name share one function
 * that records a test failure rather than returning null.
 */
#include "support/HeadlessRig.h"

#include "engine/Graphic.h"
#include "engine/Log.h"
#include "photo/GeneralScript.h"
#include "scenes/Scenes.h"
#include "services/AdServices.h"
#include "services/AdsInitilizer.h"

namespace testing_support {

void HeadlessRig::registerGameScenes() { registerScenes(engine.scenes()); }

// A player who consented long ago: the answer is stored and the networks are up.
void HeadlessRig::installServices() {
    GeneralScript::install(engine);
    services::installAdServices(engine);
    engine.prefs().setInt("PrivacyPolicy", 1);
    engine.findComponent<AdsInitilizer>()->startNetworks();
}

void HeadlessRig::frames(int count, float dt) {
    for (int i = 0; i < count; ++i) engine.tick(dt);
}

void HeadlessRig::advance(double seconds) {
    constexpr double kFrame = 1.0 / 60.0;
    // Adding 0.5 rounds to the nearest frame, as the cast alone truncates: 0.03 s is 1.8 frames,
    // 2.3 after the addition, so two ticks run.
    frames(static_cast<int>(seconds / kFrame + 0.5));
}

void HeadlessRig::tap(std::string_view name) {
    auto& target = object(name);
    // A failure returns from this method alone, before the press; the calling test carries on.
    ASSERT_TRUE(target.activeInHierarchy()) << name << " is not shown";
    tapAt(target.position().xy());
}

void HeadlessRig::tapAt(engine::Vec2 at) {
    engine.input().pressPointer(at);
    // This tick gives the game a frame with the pointer still down.
    frames(1);
    engine.input().releasePointer(at);
    frames(1);
}

engine::GameObject& HeadlessRig::object(std::string_view name) {
    if (auto* found = engine.find(name)) return *found;
    ADD_FAILURE() << "no object " << name;
    // A stand-in, so the test goes on to report what else it sees.
    auto& kept = engine.persistentScene();
    // Repeated misses reuse one object.
    auto* standIn = kept.find("(missing)");
    return standIn ? *standIn : kept.createObject("(missing)");
}

std::string HeadlessRig::text(std::string_view name) {
    auto* label = object(name).getComponentInChildren<engine::Text>(true);
    return label ? label->text : "(no text)";
}

bool HeadlessRig::logged(std::string_view text) const {
    const auto& lines = engine::log().lines();
    for (std::size_t i = logStart_; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return true;
    return false;
}

} // namespace testing_support
