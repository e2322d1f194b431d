#include "menus/PopupHandler_CB.h"

#include "core/StoredNumbers.h"
#include "engine/Engine.h"
#include "services/AdFacade.h"

void PopupHandler_CB::start() {
    auto& prefs = engine().prefs();
    if (prefs.getInt("AppRate") == 1) return;
    const int count = prefs.getInt("ratePopupCount", 1);
    if (count % 3 == 0 && RatePopup) RatePopup->setActive(true);
    prefs.setInt("ratePopupCount", stored::saturatingAdd(count, 1));
}

void PopupHandler_CB::RateUs() {
    ad_facade::openStorePage(engine());
    engine().prefs().setInt("AppRate", 1);
}
