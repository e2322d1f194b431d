#pragma once
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Published.h"
#include "services/LocalAdNetwork.h"

namespace services {

// What every full-screen ad of either network means for the game around it: the game's music
// waits under the ad and plays again once it closes, and no interstitial is shown while one is
// up or within 30 s (real time) of the last full-screen ad closing, whichever placement asks.
// Rewarded videos are asked for by the player and are never held back, but their closing counts.
class FullScreenPacing final : public engine::Behaviour<FullScreenPacing>, public engine::Published<FullScreenPacing> {
public:
    static constexpr std::string_view kTypeName = "FullScreenPacing";
    static constexpr double kQuietSeconds = 30;

    void awake() override { publishIfFirst(); }
    // Listens to a network's full-screen ads.
    void watch(LocalAdNetwork& network);

    bool interstitialAllowed() const;

private:
    void opened();
    void closed();

    int showing_ = 0;
    bool closedOnce_ = false;
    double lastClosedAt_ = 0;
    std::vector<engine::Ref<engine::AudioSource>> pausedMusic_;
};

} // namespace services
