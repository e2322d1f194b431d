#include "menus/Splashoading.h"

#include <algorithm>

#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "menus/SplashAnimTovel.h"

namespace {
// Per frame, not per second: the fill takes about 125 frames whatever the frame rate.
constexpr float kFillPerFrame = 0.008f;
} // namespace

// The engine has a single pointer and the platform keeps the screen awake, so the start-up
// needs no device settings of its own.
void Splashoading::start() {
    publish();
    const auto& scene = engine().activeScene()->name();
    if (scene == scene_names::Loading || scene == scene_names::Loading2) isOK = false;
}

void Splashoading::update() {
    if (!isOK || !Bar) return;
    if (Bar->fillAmount < 1) {
        Bar->fillAmount = std::min(1.f, Bar->fillAmount + kFillPerFrame);
        return;
    }
    isOK = false;
    if (opened_) return;
    opened_ = true;
    // A splash that also keeps the launch counters marks its end on the way out.
    if (auto* counters = gameObject().getComponent<SplashAnimTovel>()) counters->LoadnewScene();
    else engine().scenes().loadAsync(scene_names::EventSelection);
}

void Splashoading::LoadingFill() { engine().routines().start(*this, WaitThenFill()); }

engine::Routine Splashoading::WaitThenFill() {
    co_await engine::Wait(1.2f);
    isOK = true;
}
