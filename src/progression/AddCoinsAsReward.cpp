#include "progression/AddCoinsAsReward.h"

#include <string>

#include "core/GameManager.h"
#include "core/StudioAdPacing.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "progression/Economy.h"
#include "services/AssignAdIds_CB.h"

namespace {

void report(const std::string& callingFrom) {
    if (auto* ads = AssignAdIds_CB::instance) ads->SendAnalytics("Rewarded Video", callingFrom, "DressUpTovel");
}

} // namespace

void AddCoinsAsReward::AddCoinsReward() {
    const int balance = economy::payCoinVideo(engine().prefs());
    if (txt) txt->text = std::to_string(balance);
    reArmStudioAdPacing();
    report("Coins");
    celebrate();
}

void AddCoinsAsReward::DoubleREward() {
    const int paid = economy::payDoubleScore(engine().prefs(), GameManager::instance().Scoring);
    report("2xCoins");
    if (txt) txt->text = std::to_string(paid);
    celebrate();
}

void AddCoinsAsReward::reArmStudioAdPacing() {
    auto* studio = StudioAdPacing::instance;
    if (!studio) return;
    studio->holdOffAds();
    restartAdWaits.invoke();
}

// Several panels may carry a coin effect of that name, some of them hidden: the reward's own is
// the one nearest to it, under the closest ancestor that holds one.
engine::GameObject* AddCoinsAsReward::ownParticle() {
    for (auto* holder = &gameObject(); holder; holder = holder->parent())
        if (auto* sparkle = holder->find(kParticleObject)) return sparkle;
    return engine().find(kParticleObject);
}

void AddCoinsAsReward::celebrate() {
    if (auto* sparkle = ownParticle())
        if (auto* effect = sparkle->getComponent<engine::ParticleSystem>()) effect->play();
    if (auto* sound = CoinSound.get()) sound->play();
}

engine::HandlerTable AddCoinsAsReward::handlerTable() {
    using A = AddCoinsAsReward;
    return {engine::handler("AddCoinsReward", &A::AddCoinsReward), engine::handler("DoubleREward", &A::DoubleREward)};
}
