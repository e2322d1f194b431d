#pragma once
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/ParticleSystem.h"
#include "engine/Reflection.h"
#include "engine/ActionList.h"

// Pays the coin rewards of rewarded videos. Its handlers belong on a reward button's
// `OnWatchVideoSuccess` list, so they run only once a video has paid out.
class AddCoinsAsReward final : public engine::Behaviour<AddCoinsAsReward> {
public:
    static constexpr std::string_view kTypeName = "AddCoinsAsReward";

    engine::Ref<engine::Text> txt;
    engine::Ref<engine::AudioSource> CoinSound;
    // The reward's own shower of coins: other panels of the screen may hold an effect of that name.
    engine::Ref<engine::ParticleSystem> CoinsParticle;
    // Restarts the studio's two 30 s ad waits. The studio keeps its waits to itself, so the scene
    // binds here whatever restarts them.
    engine::ActionList restartAdWaits;

    // 100 coins; in the studio, no interstitial for the next 30 s.
    void AddCoinsReward();
    // Twice the round's score.
    void DoubleREward();

    static engine::HandlerTable handlerTable();

private:
    void reArmStudioAdPacing();
    void celebrate();
};
