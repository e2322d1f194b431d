#pragma once
#include <functional>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"

class DestroyableRewardedAdCaller_CB;
class LevelLockTovel;

// What the screen under the locks does around an unlock offer (the studio: its submit button, its
// tools, its unlock panels). The screen's scene fills these in; a step left empty is skipped.
class LockStage final : public engine::Behaviour<LockStage> {
public:
    static constexpr std::string_view kTypeName = "LockStage";

    std::function<void()> offerOpened; // a locked item was tapped: the styling controls make room
    std::function<void(LevelLockTovel&)> showCoinOffer;
    std::function<void(DestroyableRewardedAdCaller_CB&)> showVideoOffer; // the offer is up, or a video of it counted
    std::function<void()> needMoreCoins;
    std::function<void()> offerClosed; // bought or watched: the offer goes, the controls come back

    static LockStage* of(engine::Engine& engine);
};

// Runs a stage step when the screen has one.
template <class Step, class... Args>
void onStage(engine::Engine& engine, Step LockStage::*step, Args&&... args) {
    if (auto* stage = LockStage::of(engine))
        if (auto& hook = stage->*step) hook(std::forward<Args>(args)...);
}
