#include "engine/Animator.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

void Animator::addState(AnimationState state) {
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    states_.push_back(std::move(state));
}

void Animator::play(std::string_view name) {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return startState(static_cast<int>(i));
    log().write("Animator on " + gameObject().path() + ": no state named '" + std::string(name) + "'");
}

void Animator::restart() {
    if (!states_.empty()) startState(std::max(current_, 0));
}

void Animator::rebind() {
    if (!states_.empty()) startState(0);
}

std::string_view Animator::currentState() const {
    return current_ < 0 ? std::string_view() : std::string_view(state().name);
}

float Animator::normalizedTime() const {
    if (current_ < 0) return 0;
    if (state().length <= 0) return 1;
    return std::min(time_ / state().length, 1.f);
}

bool Animator::isPlaying() const {
    return current_ >= 0 && (repeats(state()) || time_ < state().length);
}

void Animator::onEnable() {
    if (current_ < 0) startDefault();
}

void Animator::update() {
    if (current_ < 0 && !startDefault()) return;
    const Time& clock = engine().time();
    advance((unscaledTime ? clock.unscaledDeltaTime : clock.deltaTime) * std::max(speed, 0.f));
}

bool Animator::startDefault() {
    if (states_.empty()) return false;
    startState(0);
    return true;
}

void Animator::startState(int index) {
    current_ = index;
    time_ = 0;
    nextEvent_ = 0; // events at time 0 fire with the first advance
    ++generation_;
    applyPose();
}

void Animator::advance(float seconds) {
    const std::uint64_t generation = generation_;
    const AnimationState& s = state();
    time_ += seconds;
    for (;;) {
        const float reached = std::min(time_, s.length);
        while (nextEvent_ < s.events.size() && s.events[nextEvent_].time <= reached) {
            // Counted before sending, so a handler looking at the animator sees it as fired.
            const AnimationEvent& event = s.events[nextEvent_++];
            gameObject().sendMessage(event.handler, event.arg);
            // The handler switched state or stopped us: the rest of this frame is not ours.
            // Time already advanced, so events left behind fire once we are enabled again.
            if (generation_ != generation || !isActiveAndEnabled()) return;
        }
        if (!repeats(s) || time_ < s.length) break;
        time_ -= s.length;
        nextEvent_ = 0;
    }
    time_ = std::min(time_, s.length);
    applyPose();
}

void Animator::applyPose() {
    if (state().pose) state().pose(gameObject(), time_);
}

} // namespace engine
