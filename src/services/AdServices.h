#pragma once
#include "services/AdSettings.h"

namespace engine {
class Engine;
}

namespace services {

// Creates the ad package's app-wide objects in the kept scene, then starts the networks. Its
// failures go to the published `ErrorReporter`. Roots, in drawing order:
//   AdServices     AssignAdIds_CB, AdsCaller_CB, WatchRewardedVideoAd_CB, AdsInitilizer,
//                  CheckInternetConnectivity_CB, PingLink, AnalyticsLog; children MediatedAds and
//                  StaticAds carry the two LocalAdNetworks
//   AdBanners      MediatedBanner, StaticBanner
//   AdScreens      MediatedInterstitial, MediatedRewarded, MediatedAppOpen and the Static ones,
//                  each with its close button ("MediatedInterstitial/AdClose"), countdown
//                  (AdCountdown) and video progress bar (AdProgress)
//   Toasts         Toast, with its ToastText
void installAdServices(engine::Engine& engine, const AdSettings& settings = {});

} // namespace services
