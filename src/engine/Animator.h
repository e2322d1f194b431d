#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Reflection.h"

namespace engine {

// A named handler sent to the animator's object when its state reaches `time` seconds.
struct AnimationEvent {
    float time = 0;
    std::string handler;
    HandlerArg arg;
};

// One clip of the animator. `pose`, when given, sets the object's look `seconds` into the state.
struct AnimationState {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::function<void(GameObject&, float seconds)> pose;
};

// Plays one state at a time and fires its events through sendMessage, each exactly once per
// pass, in time order, however far a frame jumps. The first state added is the default.
class Animator final : public Behaviour<Animator> {
public:
    static constexpr std::string_view kTypeName = "Animator";

    float speed = 1;           // runs forwards only; 0 holds the pose
    bool unscaledTime = false; // for menus that animate while the game is paused

    void addState(AnimationState state);
    // Starts the named state from its beginning; unknown names are logged and ignored.
    void play(std::string_view name);
    void restart();
    // Back to the default state at time 0, with its pose applied.
    void rebind();

    // Empty until a state has started.
    std::string_view currentState() const;
    // How far through the current pass, 0 to 1.
    float normalizedTime() const;
    // False once a non-looping state reached its end.
    bool isPlaying() const;

    void onEnable() override;
    void update() override;

private:
    const AnimationState& state() const { return states_[current_]; }
    static bool repeats(const AnimationState& s) { return s.loop && s.length > 0; }
    bool startDefault();
    void startState(int index);
    void advance(float seconds);
    void applyPose();

    // A deque, so a handler adding states cannot move the state whose events are being sent.
    std::deque<AnimationState> states_;
    int current_ = -1;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
    // Bumped whenever a state starts, so a pass notices that a handler switched states under it.
    std::uint64_t generation_ = 0;
};

} // namespace engine
