#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Published.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/Routine.h"
#include "progression/Player.h"

// The welcome gift box: a chest with the scene's fixed reward, paid as it starts and counted onto
// the coin bar, and a video that pays it once more. One per scene, reached through `instance`.
class GiftBoxScript1Tovel final : public engine::Behaviour<GiftBoxScript1Tovel>, public engine::Published<GiftBoxScript1Tovel> {
public:
    static constexpr std::string_view kTypeName = "GiftBoxScript1Tovel";


    engine::Ref<engine::GameObject> WellComeText;
    int AddCoinsAsReward = 0; // set by the scene
    engine::Ref<engine::Text> PanleCoinsText;
    engine::Ref<engine::GameObject> CloseBox;
    bool isDoubleReward = false;
    engine::Ref<engine::GameObject> shine, OpenBox, CoinsPanle, shine1;
    // The count-up.
    engine::Ref<Player> CoinsPlayer;
    engine::Ref<engine::Text> CoinBarCoinText;
    engine::Ref<engine::GameObject> CoinsAdEffectParti; // its ParticleSystem
    engine::Ref<engine::GameObject> Cross, DoubleRewardBtn;

    void awake() override;
    void start() override;

    // Whoever opens the box hands it the marks of the reward it gives; the box saves them in the
    // same save as the coins, so a reward is never marked without being paid.
    void markWhenPaid(std::function<void()> marks) { marks_.push_back(std::move(marks)); }

    // Its video has paid.
    void DoubleRewardFun();
    void Continue();

    static engine::HandlerTable handlerTable();
    static engine::FieldTable fieldTable();

private:
    void pay();
    void welcome();
    engine::Routine opening();
    engine::Routine countUp();
    void celebrate();

    std::vector<std::function<void()>> marks_;
    int balanceBefore_ = 0; // the count-up runs from here to the paid balance
};
