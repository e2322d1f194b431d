#pragma once
#include "core/GameSession.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Reflection.h"
#include "engine/Routine.h"

// The gift box's coin fountain: when its object starts it throws copies of the coin template out
// of the starting position one after another; each copy then flies to the coin bar on its own
// (MoveCoins). The flags are shared by every fountain of the run.
class CoinsGenerator final : public engine::Behaviour<CoinsGenerator> {
public:
    static constexpr std::string_view kTypeName = "CoinsGenerator";
    static constexpr float kThrowSpread = 80; // either side of the starting x
    static constexpr float kThrowDrop = 50;   // below the starting y
    static constexpr float kThrowSeconds = 0.3f;
    static constexpr float kGrowSeconds = 0.2f;

    static bool& isCoins() { return GameSession::current().coins.isCoins; }
    static bool& isCoins1() { return GameSession::current().coins.isCoins1; }
    static bool& isDiamonds() { return GameSession::current().coins.isDiamonds; }
    static bool& isDiamonds1() { return GameSession::current().coins.isDiamonds1; }
    // Every coin of the last fountain is out.
    static bool& IsDiamondsHavetoMove() { return GameSession::current().coins.IsDiamondsHavetoMove; }

    engine::Ref<engine::GameObject> coin; // the template; a copy's coin behaviours come with it
    engine::Ref<engine::GameObject> parent;
    engine::Vec3 startingPosition; // local, in parent
    int totalNumOfCoins = 0;
    float waitInGenerate = 0.125f;

    void start() override;
    void update() override;

    static engine::FieldTable fieldTable();

private:
    engine::Routine generate();
    void hideOnceTheTemplateIsGone();
};
