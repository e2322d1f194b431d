#include "menus/Splashoading.h"

#include <algorithm>

#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "menus/Loading.h"
#include "menus/SplashAnimTovel.h"

namespace {
// Per frame, not per second: the fill takes about 125 frames whatever the frame rate.
constexpr float kFillPerFrame = 0.008f;
} // namespace

// The engine has a single pointer and the platform keeps the screen awake, so the start-up
// needs no device settings of its own.
void Splashoading::start() {
    publish();
    // A filler inside a transition loader (which always holds its own bar) waits for its sequence.
    if (engine().findComponent<Loading>()) isOK = false;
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
