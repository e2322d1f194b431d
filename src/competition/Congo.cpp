/*
 * Enabling the panel queues a delayed scale tween for Continue and requests the interstitial at
 * once, so the ad request comes about four seconds before the button starts to move.
 */
#include "competition/Congo.h"

#include "engine/Engine.h"
#include "engine/Tween.h"
#include "services/AssignAdIds_CB.h"

namespace {

constexpr float kContinueDelay = 4;
constexpr float kContinueSeconds = 0.2f;
constexpr float kContinueScale = 0.85172f;

} // namespace

void Congo::onEnable() {
    if (auto* button = Continue.get())
        engine()
            .tweens()
            .scale(*button, engine::Vec3{kContinueScale, kContinueScale, 1}, kContinueSeconds)
            .delay(kContinueDelay)
            .owner(*this);
    if (auto* ads = AssignAdIds_CB::instance) ads->CallInterstitialAd(Adspref::GameEnd, false);
}
