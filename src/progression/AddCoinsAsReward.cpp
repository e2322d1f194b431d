/*
 * Pays coins through the economy functions, then shows a number, reports to analytics and plays
 * the effects. One handler shows the new balance and also holds off the studio's ads; the other
 * shows just what it paid.
 */
#include "progression/AddCoinsAsReward.h"

#include <string>

#include "core/GameManager.h"
#include "core/StudioAdPacing.h"
#include "engine/Engine.h"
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
    // A score of 40 shows 80 here, whatever the balance has become.
    const int paid = economy::payDoubleScore(engine().prefs(), GameManager::instance().Scoring);
    report("2xCoins");
    if (txt) txt->text = std::to_string(paid);
    celebrate();
}

// With no studio pacing instance the bound wait restarts are not invoked either.
void AddCoinsAsReward::reArmStudioAdPacing() {
    auto* studio = StudioAdPacing::instance;
    if (!studio) return;
    studio->holdOffAds();
    restartAdWaits.invoke();
}

// Effect and sound are independent: a missing one does not silence the other.
void AddCoinsAsReward::celebrate() {
    if (auto* effect = CoinsParticle.get()) effect->play();
    if (auto* sound = CoinSound.get()) sound->play();
}

engine::HandlerTable AddCoinsAsReward::handlerTable() {
    using A = AddCoinsAsReward;
    return {engine::handler("AddCoinsReward", &A::AddCoinsReward), engine::handler("DoubleREward", &A::DoubleREward)};
}
