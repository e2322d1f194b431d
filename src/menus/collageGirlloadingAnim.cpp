#include "menus/collageGirlloadingAnim.h"

#include "engine/Engine.h"
#include "engine/Tween.h"

namespace {
constexpr engine::Vec3 kTop{0, 1400, 0};
constexpr engine::Vec3 kBottom{0, -1400, 0};
constexpr float kRiseSeconds = 3.f;
} // namespace

void collageGirlloadingAnim::start() {
    engine().scheduler().after(*this, 0.1f, [this] { riseFirst(); });
}

// One rise at a time: the next cycle starts when the second emoji is back at the bottom, so the
// rises never pile up on each other.
void collageGirlloadingAnim::riseFirst() {
    if (!Emoji1) {
        if (Emoji2) riseSecond();
        return;
    }
    auto& emoji = Emoji1->gameObject();
    engine().tweens().moveLocal(emoji, kTop, kRiseSeconds).ease(engine::Ease::Linear).owner(*this).onComplete([this, &emoji] {
        emoji.localPosition = kBottom;
        riseSecond();
    });
}

void collageGirlloadingAnim::riseSecond() {
    if (!Emoji2) {
        if (Emoji1) riseFirst();
        return;
    }
    auto& emoji = Emoji2->gameObject();
    engine().tweens().moveLocal(emoji, kTop, kRiseSeconds).ease(engine::Ease::Linear).owner(*this).onComplete([this, &emoji] {
        emoji.localPosition = kBottom;
        riseFirst();
    });
}
