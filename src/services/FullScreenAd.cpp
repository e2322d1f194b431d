/*
 * Runs one ad from present to Close on unscaled time, with both the display and the reward derived
 * from the seconds since shownAt_. The same object can be presented again, since present resets
 * the clock, the reward flag and both callbacks.
 */
#include "services/FullScreenAd.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/Engine.h"

namespace services {

void FullScreenAd::present(std::function<void()> onReward, std::function<void()> onClosed) {
    shownAt_ = engine().time().unscaledTime;
    rewarded_ = false;
    onReward_ = std::move(onReward);
    onClosed_ = std::move(onClosed);
    gameObject().setActive(true);
    // Sets the button and texts at once, so nothing from an earlier showing remains until the next
    // update.
    refresh();
}

void FullScreenAd::Close() {
    gameObject().setActive(false);
    // Emptied before the call, so a second Close does not run it again and a callback that
    // presents this ad anew keeps its new onClosed_.
    if (auto closed = std::exchange(onClosed_, {})) closed();
}

void FullScreenAd::update() {
    refresh();
    double elapsed = engine().time().unscaledTime - shownAt_;
    if (timing_.videoLength > 0 && !rewarded_ && elapsed >= timing_.videoLength) {
        rewarded_ = true;
        if (onReward_) onReward_();
    }
    // The device's back key closes an ad as its X does, once the X shows.
    if (parts_.close->activeSelf() && engine().input().takeBack()) Close();
}

void FullScreenAd::refresh() {
    double elapsed = engine().time().unscaledTime - shownAt_;
    bool closable = elapsed >= timing_.closeAfter;
    parts_.close->setActive(closable);
    parts_.countdown->gameObject().setActive(!closable);
    // Rounded up: with closeAfter 5 and 3.2 seconds gone, 1.8 remain and "2" is shown.
    parts_.countdown->text = std::to_string(static_cast<int>(std::ceil(timing_.closeAfter - elapsed)));
    if (timing_.videoLength > 0) {
        parts_.progress->fillAmount = static_cast<float>(std::min(1.0, elapsed / timing_.videoLength));
        const int left = static_cast<int>(std::ceil(timing_.videoLength - elapsed));
        parts_.rewardCountdown->text = left > 0 ? "Your reward in " + std::to_string(left) : "Reward earned!";
    }
}

} // namespace services
