#pragma once
#include "core/GameSession.h"
#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Reflection.h"
#include "engine/Routine.h"

// The studio's coin flight after an item is bought: copies of the coin scatter around the
// starting position one after another, and each then flies to the bought item (MoveCoinsCustom).
class CoinsGeneratorCustom final : public engine::Behaviour<CoinsGeneratorCustom> {
public:
    static constexpr std::string_view kTypeName = "CoinsGeneratorCustom";
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kSettleSeconds = 0.5f; // after the last coin, before the flag is set

    // The studio's: set half a second after the last coin is out, cleared as each coin is removed.
    static bool& coinsMoving() { return GameSession::current().coins.coinsMoving; }

    engine::Ref<engine::GameObject> coin; // hidden template
    engine::Ref<engine::GameObject> parent;
    engine::Vec3 startingPosition; // world
    float randomDifference = 5;
    float randomDifferencey = 5;
    float waitInGenerate = 0;
    int totalNumOfCoins = 0;
    float timefactor = 0; // seconds of the scatter
    engine::Ease ease = engine::Ease::OutQuad;
    engine::Ref<engine::GameObject> CoinsParitcleEffect; // with its sound beside it
    // Where the coins fly: the studio records it when an item is bought with coins.
    engine::Ref<engine::GameObject> coinBarPosition;

    void ShowCoinAnim();
    void ShowEffect();

    static engine::HandlerTable handlerTable();
    static engine::FieldTable fieldTable();

private:
    engine::Routine scatter();
};
