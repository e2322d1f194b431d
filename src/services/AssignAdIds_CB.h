#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Published.h"
#include "engine/Reflection.h"
#include "services/AdSettings.h"
#include "services/AdsCaller_CB.h"
#include "services/Adspref.h"
#include "services/AnalyticsLog.h"
#include "services/CheckInternetConnectivity_CB.h"
#include "services/LocalAdNetwork.h"

// The one way into the ads: the banner, interstitial requests, analytics events and the
// settings the game reads. An app-wide singleton in the kept scene.
class AssignAdIds_CB final : public engine::Behaviour<AssignAdIds_CB>, public engine::Published<AssignAdIds_CB> {
public:
    static constexpr std::string_view kTypeName = "AssignAdIds_CB";

    explicit AssignAdIds_CB(const services::AdSettings& settings)
        : textToShare(settings.textToShare), ratesusAndroid(settings.ratesusAndroid),
          privacypolicy(settings.privacypolicy), moreGames(settings.moreGames), showBanner(settings.showBanner),
          IsForFamily(settings.IsForFamily), SetLowEndDevices(settings.SetLowEndDevices),
          wantToSkipFirstAd(settings.wantToSkipFirstAd), configuredLowEnd_(settings.SetLowEndDevices) {}

    std::string textToShare;    // what the share sheet says
    std::string ratesusAndroid; // the store page, for rating
    std::string privacypolicy;  // the privacy page
    std::string moreGames;      // the developer's store page
    ShowBannerEnum showBanner;
    bool IsForFamily;
    bool SetLowEndDevices;
    bool wantToSkipFirstAd;

    // The interstitial dispatcher, the networks behind the facade and the probe, wired at install.
    engine::Ref<AdsCaller_CB> adCaller;
    engine::Ref<services::LocalAdNetwork> mediatedNetwork;
    engine::Ref<services::LocalAdNetwork> staticNetwork;
    engine::Ref<CheckInternetConnectivity_CB> connectivity;
    engine::Ref<services::AnalyticsLog> analytics;

    // Sends the retention report and fits the network start to the phone's memory.
    void awake() override;

    // Shows the banner at once when a network has one loaded, else as soon as one comes in.
    void ShowBanner();
    void HideBanner();
    bool IsBannerShown() const;
    // Fire and forget: passed to adCaller as an ordinary request, whatever oneToOne says.
    void CallInterstitialAd(Adspref adspref, bool oneToOne);
    // True when either network has an interstitial loaded.
    bool IsInterstitialReady() const;
    // An engine custom analytics event with the one pair callingFrom = anyValue.
    void SendAnalytics(const std::string& eventName, const std::string& callingFrom, const std::string& anyValue);

    // A phone of 2101 MB or more always starts the mediated network; below, the setting stands.
    void fitToMemory(int systemMemoryMB);

    // For the ad package: the first network, mediated before static, with an ad of the kind loaded.
    services::LocalAdNetwork* firstLoaded(services::AdKind kind) const;

    static engine::HandlerTable handlerTable();
    static engine::FieldTable fieldTable();

private:
    void showWantedBanner();

    bool configuredLowEnd_;
    bool bannerWanted_ = false;
};
