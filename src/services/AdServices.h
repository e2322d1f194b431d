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
//   AdBanners      MediatedBanner, StaticBanner: house ads (HouseCard) with AdHeading, AdTitle,
//                  AdLine, AdPicture and a promoted game's AdAction
//   AdScreens      MediatedInterstitial, MediatedRewarded, MediatedAppOpen and the Static ones,
//                  each a house card (AdCard) with the same parts, its close button
//                  ("MediatedInterstitial/AdClose"), countdown (AdCountdown) and a video's
//                  progress bar (AdProgress) and countdown to its reward (AdRewardCountdown)
//   Toasts         Toast, with its ToastText
void installAdServices(engine::Engine& engine, const AdSettings& settings = {});

} // namespace services
