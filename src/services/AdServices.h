#pragma once
#include "services/AdSettings.h"

namespace engine {
class Engine;
}

namespace services {

// Creates the ad package's app-wide objects in the kept scene; the networks start on the
// player's privacy consent (AdsInitilizer.CallAdsNow). Its failures go to the published
// `ErrorReporter`. Roots, in drawing order:
//   AdServices     RemoteSwitches, DeviceProfile, PingLink, AssignAdIds_CB, AdsCaller_CB,
//                  CheckInternetConnectivity_CB, AnalyticsLog, WatchRewardedVideoAd_CB,
//                  GameAppmatricadataTovel, AdsInitilizer, ResumeAd, FullScreenPacing;
//                  children MediatedAds and StaticAds carry the two LocalAdNetworks
//   AdBanners      MediatedBanner, StaticBanner
//   AdScreens      MediatedInterstitial, MediatedRewarded, MediatedAppOpen and the Static ones,
//                  each with its close button ("MediatedInterstitial/AdClose"), countdown
//                  (AdCountdown) and video progress bar (AdProgress)
//   Toasts         Toast, with its ToastText
void installAdServices(engine::Engine& engine, const AdSettings& settings = {});

} // namespace services
