// The opponent's hidden styling time: 40 to 59 s drawn when the round starts, counted down once a
// second on the game clock; at zero her badge and the waiting panel show her as done.
#include "competition/versus/VersusScreen.h"

#include <string>

#include "core/Shown.h"
#include "engine/Engine.h"
#include "studio/DressUpTovel.h"

using scene_objects::setShown;

namespace {
void stopAndHide(const engine::Ref<engine::GameObject>& loading) {
    auto* object = loading.get();
    if (!object) return;
    if (auto* animation = object->getComponent<engine::Animator>()) animation->setEnabled(false);
    object->setActive(false);
}
} // namespace

void VersusScreen::TimeMechanismOfOpponent() {
    oppotime = studio_.engine().random().range(40, 59);
    studio_.engine().routines().start(studio_, TimeOfOpponent());
}

engine::Routine VersusScreen::TimeOfOpponent() {
    for (;;) {
        co_await engine::Wait(1.f);
        if (Othercheck) co_return;
        if (oppotime <= 0) break;
        --oppotime;
        if (WaitSec) WaitSec->text = std::to_string(oppotime);
    }
    Othercheck = true;
    stopAndHide(LoadingAnim);
    setShown(OpponentDone, true);
    stopAndHide(WaitLoading);
    setShown(WaitTick, true);
}
