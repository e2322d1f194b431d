#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

// A coin of the gift box's fountain: it hangs where the fountain threw it for a moment, then
// chases the coin bar and is gone.
class MoveCoins final : public engine::Behaviour<MoveCoins> {
public:
    static constexpr std::string_view kTypeName = "MoveCoins";
    static constexpr float kHangSeconds = 0.8f;
    static constexpr float kChaseSeconds = 1;
    static constexpr float kFlightSeconds = 1.1f;

    engine::Ref<engine::GameObject> target; // its local position is chased, in the coin's parent
    bool startMove = false;

    void start() override;
    void update() override;

    static engine::FieldTable fieldTable() { return {engine::field("startMove", &MoveCoins::startMove)}; }
};
