#pragma once
#include "core/GameSession.h"
#include "engine/Component.h"
#include "engine/Reflection.h"
#include "engine/Routine.h"

// Starts the ad networks behind the facade once the player has consented, the static network
// first, and the mediated one unless the phone is a low-end device.
class AdsInitilizer final : public engine::Behaviour<AdsInitilizer> {
public:
    static constexpr std::string_view kTypeName = "AdsInitilizer";

    // False: requests ask for non-personalised ads. It stays false for the run.
    static bool& PersonlizedAds() { return GameSession::current().ads.PersonlizedAds; }
    // Not consulted by the game.
    static bool& CanShowInterstitialAds() { return GameSession::current().ads.CanShowInterstitialAds; }
    static bool& RemoteValueAds() { return GameSession::current().ads.RemoteValueAds; }

    // After a second, and once the device is online (looking again every 30 s), starts the networks.
    void CallAdsNow();
    // The start itself: the static network, then the mediated one unless the phone is low-end.
    void startNetworks();

    static engine::HandlerTable handlerTable() { return {engine::handler("CallAdsNow", &AdsInitilizer::CallAdsNow)}; }

private:
    engine::Routine startWhenOnline();
};
