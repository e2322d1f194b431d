#pragma once
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "services/FullScreenAd.h"
#include "services/HouseCard.h"

namespace services {

// What one network draws, all hidden until shown, each view with the house content it shows.
struct AdViews {
    engine::Ref<engine::GameObject> banner;
    engine::Ref<FullScreenAd> interstitial;
    engine::Ref<FullScreenAd> rewarded;
    engine::Ref<FullScreenAd> appOpen;
    engine::Ref<HouseCard> bannerCard;
    engine::Ref<HouseCard> interstitialCard;
    engine::Ref<HouseCard> rewardedCard;
    engine::Ref<HouseCard> appOpenCard;
};

// Builds a network's views as house ads (see HouseAds.h) in the game's own art and fonts: its
// banner strip at the bottom of the canvas in the banner layer, its full-screen cards in the
// screen layer, which lies above every banner. Objects are named after the network ("Mediated"
// gives "MediatedBanner", "MediatedInterstitial/AdClose", ...); their parts carry an "Ad" prefix,
// so that looking up a scene's "Title" or "Close" never lands here.
AdViews buildAdViews(engine::GameObject& bannerLayer, engine::GameObject& screenLayer, const std::string& title,
                     std::shared_ptr<HouseAds> house);

} // namespace services
