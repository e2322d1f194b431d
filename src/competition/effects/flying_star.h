#pragma once
#include "engine/Component.h"
#include "engine/Reflection.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

// A star that now and then streaks along the scene's path "star_path1", trailing sparkles.
class flying_star final : public engine::Behaviour<flying_star> {
public:
    static constexpr std::string_view kTypeName = "flying_star";

    static constexpr float kRestSeconds = 9;
    static constexpr float kFlightSeconds = 7;
    static constexpr float kTrailSeconds = 8; // from take-off until the sparkles stop

    void start() override;
    void stop();

    static engine::HandlerTable handlerTable() { return {engine::handler("stop", &flying_star::stop)}; }

private:
    engine::Routine cycle();
    engine::TweenId flight_ = 0;
};
