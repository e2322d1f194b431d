#pragma once
#include <queue>

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

// A pool of animated coins for bursts: each coin of a burst flies from where the burst starts to
// the target, then waits hidden for the next burst. A burst larger than the idle coins left
// shows only those.
class CoinsManager final : public engine::Behaviour<CoinsManager> {
public:
    static constexpr std::string_view kTypeName = "CoinsManager";

    engine::Ref<engine::GameObject> animatedCoin; // template of the pool's coins
    engine::Ref<engine::GameObject> target;
    int maxCoins = 10;
    std::queue<engine::Ref<engine::GameObject>> coinsQueue; // idle coins
    float minAnimDuration = 0.5f;
    float maxAnimDuration = 0.9f;
    engine::Ease easeType = engine::Ease::InBack;
    float spread = 60; // either side of the start, in x

    void start() override;

    // From a world position.
    void Animate(engine::Vec3 position, int amount);

    static engine::FieldTable fieldTable();
};
