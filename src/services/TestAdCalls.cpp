/*
 * Handlers that drive the ad facade directly and report on screen through toasts and a score
 * label. The facade is looked up on each call and may be absent, in which case the banner and
 * request handlers skip the ad call. The score lives in the preferences, and the label is redrawn
 * from there at start and after each reward.
 */
#include "services/TestAdCalls.h"

#include <string>

#include "core/StoredNumbers.h"
#include "engine/Engine.h"
#include "services/AssignAdIds_CB.h"

namespace {

constexpr int kTestReward = 300;

} // namespace

void TestAdCalls::ShowBanner() {
    if (auto* ads = AssignAdIds_CB::instance) ads->ShowBanner();
    engine().device().showToast("Calling banner ");
}

void TestAdCalls::HideBanner() {
    if (auto* ads = AssignAdIds_CB::instance) ads->HideBanner();
}

void TestAdCalls::ShowInterstitial() {
    auto* ads = AssignAdIds_CB::instance;
    auto* mediated = ads ? ads->mediatedNetwork.get() : nullptr;
    // One toast covers three cases: no facade, no mediated network, or a network that refuses to
    // show.
    if (!mediated || !mediated->show(services::AdKind::Interstitial)) engine().device().showToast("Not loaded");
}

void TestAdCalls::RequestInterstitial(int placement) {
    if (auto* ads = AssignAdIds_CB::instance) ads->adCaller->CallingAdsThroughAssignIds(static_cast<Adspref>(placement), false);
}

void TestAdCalls::AddScore() {
    stored::add(engine().prefs(), "Score", kTestReward);
    // Redrawn after the write, since showScore() reads the stored value back.
    showScore();
}

void TestAdCalls::showScore() {
    if (auto* text = RewardedText.get()) text->text = std::to_string(engine().prefs().getInt("Score"));
}

engine::HandlerTable TestAdCalls::handlerTable() {
    using T = TestAdCalls;
    return {engine::handler("ShowBanner", &T::ShowBanner), engine::handler("HideBanner", &T::HideBanner),
            engine::handler("ShowInterstitial", &T::ShowInterstitial),
            engine::handler("RequestInterstitial", &T::RequestInterstitial), engine::handler("AddScore", &T::AddScore)};
}
