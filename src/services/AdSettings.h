#pragma once
#include <string>

#include "services/AppIdentity.h"

// Whether the loaders show the banner again when the player moves on from them.
enum class ShowBannerEnum { hideBanner = 0, showBanner = 1 };

namespace services {

// The ad package's addresses and texts, in one place: the facade and the connectivity probe
// take theirs from here when they are created.
struct AdSettings {
    std::string textToShare = "Style a look of your own in Fashion Studio!";
    std::string ratesusAndroid = app_identity::storePage(app_identity::kAppId);
    std::string privacypolicy = "https://fashionstudio.example/privacy";
    std::string moreGames = "https://play.google.com/store/apps/developer?id=Fashion+Studio+Games";
    std::string pingAddress = "8.8.8.8";
    ShowBannerEnum showBanner = ShowBannerEnum::showBanner;
    bool IsForFamily = false;       // a family-audience build: mediated ads only when "showAds" says so
    bool SetLowEndDevices = false;  // skip the mediated network on phones with little memory
    bool wantToSkipFirstAd = false; // panels with an ad caller request nothing
};

} // namespace services
