#include "menus/collageGirlloadingAnim.h"

#include "engine/Engine.h"
#include "engine/Tween.h"

namespace {
constexpr engine::Vec3 kTop{0, 1400, 0};
constexpr engine::Vec3 kBottom{0, -1400, 0};
constexpr float kRiseSeconds = 3.f;
} // namespace

void collageGirlloadingAnim::start() {
    engine().scheduler().after(*this, 0.1f, [this] { riseInTurn(); });
}

// One rise at a time: the next cycle starts when the second emoji is back at the bottom, so the
// rises never pile up on each other.
void collageGirlloadingAnim::riseInTurn() {
    auto& tweens = engine().tweens();
    auto turns = tweens.sequence().owner(*this);
    bool anyRising = false;
    for (auto* emoji : {&Emoji1, &Emoji2}) {
        if (!*emoji) continue;
        auto& object = (*emoji)->gameObject();
        turns.then(tweens.moveLocal(object, kTop, kRiseSeconds).ease(engine::Ease::Linear)).call([&object] {
            object.localPosition = kBottom;
        });
        anyRising = true;
    }
    if (anyRising) turns.call([this] { riseInTurn(); });
}
