#pragma once
#include <string>

#include "engine/GameObject.h"
#include "services/FullScreenAd.h"

namespace services {

// What one network draws, all hidden until shown.
struct AdViews {
    engine::Ref<engine::GameObject> banner;
    engine::Ref<FullScreenAd> interstitial;
    engine::Ref<FullScreenAd> rewarded;
    engine::Ref<FullScreenAd> appOpen;
};

// Builds a network's views: its banner strip at the bottom of the canvas in the banner layer,
// its full-screen ads in the screen layer, which lies above every banner. Objects are named after
// the network ("Mediated" gives "MediatedBanner", "MediatedInterstitial/AdClose", ...); their
// parts carry an "Ad" prefix, so that looking up a scene's "Title" or "Close" never lands here.
AdViews buildAdViews(engine::GameObject& bannerLayer, engine::GameObject& screenLayer, const std::string& title);

} // namespace services
