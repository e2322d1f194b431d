/*
 * A repeating Pulse plays the comment sound, pauses all tweens and schedules ResumeTweens.
 * `holding_` records that a pause is outstanding, so end() knows whether it must resume them
 * itself.
 */
#include "competition/ForStop.h"

#include "competition/rating/FreeRating.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "studio/DressUpTovel.h"

namespace {
constexpr float kFirstPulse = 1.f;
constexpr float kPulseInterval = 1.f;
// Shorter than the interval, so tweens run for about 0.8 s between holds.
constexpr float kHoldSeconds = 0.2f;
} // namespace

// Not on every activation: the pulse starts once and runs on while the panel is hidden.
void ForStop::start() { engine().scheduler().invokeRepeating(*this, "Pulse", kFirstPulse, kPulseInterval); }

void ForStop::Pulse() {
    if (auto* rating = studioPart<FreeRating>()) rating->CommentPlay();
    engine().tweens().pauseAll();
    holding_ = true;
    engine().scheduler().invoke(*this, "ResumeTweens", kHoldSeconds);
}

void ForStop::ResumeTweens() {
    engine().tweens().resumeAll();
    holding_ = false;
}

void ForStop::end() {
    // This drops a pending ResumeTweens too, hence the check that follows.
    engine().scheduler().cancelAll(*this);
    if (holding_) ResumeTweens();
    setEnabled(false);
}

engine::HandlerTable ForStop::handlerTable() {
    return {engine::handler("Pulse", &ForStop::Pulse), engine::handler("ResumeTweens", &ForStop::ResumeTweens)};
}
