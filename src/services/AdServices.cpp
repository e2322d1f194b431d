#include "services/AdServices.h"

#include "engine/Engine.h"
#include "services/AdsInitilizer.h"
#include "services/HouseAds.h"
#include "services/DeviceProfile.h"
#include "services/FullScreenPacing.h"
#include "services/GameAppmatricadataTovel.h"
#include "services/RemoteSwitches.h"
#include "services/ResumeAd.h"
#include "services/AssignAdIds_CB.h"
#include "services/ToastOverlay.h"
#include "services/WatchRewardedVideoAd_CB.h"

namespace services {

void installAdServices(engine::Engine& engine, const AdSettings& settings) {
    auto& kept = engine.persistentScene();
    auto& root = kept.createObject("AdServices");
    root.setActive(false); // everything is wired before the facade wakes
    // The switches and the phone's profile come first: the facade reads them as it wakes.
    root.addComponent<RemoteSwitches>();
    root.addComponent<DeviceProfile>();
    auto& link = root.addComponent<PingLink>();
    auto& facade = root.addComponent<AssignAdIds_CB>(settings);
    facade.adCaller = &root.addComponent<AdsCaller_CB>();
    facade.adCaller->isSplash = true; // the facade's own dispatcher only asks when told to
    facade.connectivity = &root.addComponent<CheckInternetConnectivity_CB>(settings.pingAddress, &link);
    facade.analytics = &root.addComponent<AnalyticsLog>();
    root.addComponent<WatchRewardedVideoAd_CB>();
    root.addComponent<GameAppmatricadataTovel>();
    root.addComponent<AdsInitilizer>();
    root.addComponent<ResumeAd>();
    auto& pacing = root.addComponent<FullScreenPacing>();

    auto& banners = kept.createObject("AdBanners");
    auto& screens = kept.createObject("AdScreens");
    // Both networks show the house's content, in one turn between them.
    auto house = std::make_shared<HouseAds>();
    auto network = [&](std::string name, const std::string& title) {
        return &root.addChild(title + "Ads").addComponent<LocalAdNetwork>(std::move(name), buildAdViews(banners, screens, title, house));
    };
    facade.mediatedNetwork = network("mediated", "Mediated");
    facade.staticNetwork = network("static", "Static");
    pacing.watch(*facade.mediatedNetwork);
    pacing.watch(*facade.staticNetwork);

    buildToastOverlay(kept.createObject("Toasts"));
    root.setActive(true);
}

} // namespace services
