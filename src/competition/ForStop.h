#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/Reflection.h"

// On the results panel: once a second, from a second after the panel first shows, a comment
// sounds and every tween of the game holds for a fifth of a second. Scheduled steps keep their
// times, so each pulse stretches only what is moving.
class ForStop final : public engine::Behaviour<ForStop> {
public:
    static constexpr std::string_view kTypeName = "ForStop";

    void start() override;

    void Pulse();
    void ResumeTweens();
    // Ends the pulse for good, as taking the component off the panel does. A pulse caught
    // holding the tweens lets them go, or the game would stay frozen.
    void end();

    static engine::HandlerTable handlerTable();

private:
    bool holding_ = false;
};
