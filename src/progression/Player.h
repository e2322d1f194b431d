#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Reflection.h"
#include "progression/CoinsManager.h"

// Where a coin burst starts: on request, or where a coin (a collider tagged "coin") touches this
// object, which takes that coin. The burst shows the number pop-up at its start for a moment.
class Player final : public engine::Behaviour<Player> {
public:
    static constexpr std::string_view kTypeName = "Player";
    static constexpr int kBurstCoins = 7;
    static constexpr float kPopUpSeconds = 0.5f;
    static constexpr float kCaughtPopUpSeconds = 1;
    static constexpr std::string_view kCoinTag = "coin";

    engine::Ref<engine::GameObject> numberPopUp; // template
    engine::Ref<CoinsManager> coinsManager;

    void ShowCoinsAnim();
    void onTriggerEnter(engine::BoxCollider2D& other) override;

    static engine::HandlerTable handlerTable() { return {engine::handler("ShowCoinsAnim", &Player::ShowCoinsAnim)}; }

private:
    void burst(engine::Vec3 at, float popUpSeconds);
};
