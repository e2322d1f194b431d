/*
 * Counts its starts in the store and shows the popup on every third; either way of rating sets
 * AppRate, which makes later starts return before counting.
 */
#include "menus/PopupHandler_CB.h"

#include "core/StoredNumbers.h"
#include "engine/Engine.h"
#include "services/AdFacade.h"

void PopupHandler_CB::start() {
    auto& prefs = engine().prefs();
    if (prefs.getInt("AppRate") == 1) return;
    // A missing count reads as 1, so starts see 1, 2, 3 and the third shows the popup.
    const int count = prefs.getInt("ratePopupCount", 1);
    if (count % 3 == 0 && RatePopup) RatePopup->setActive(true);
    prefs.setInt("ratePopupCount", stored::saturatingAdd(count, 1));
}

void PopupHandler_CB::RateUs() {
    ad_facade::openStorePage(engine());
    engine().prefs().setInt("AppRate", 1);
}

void PopupHandler_CB::RateStar(int star) {
    engine().prefs().setInt("AppRate", 1);
    for (auto& button : StarButtons)
        if (auto* b = button.get()) b->interactable = false;
    // Star 2 lights pictures 0, 1 and 2.
    for (int i = 0; i < static_cast<int>(StarLights.size()); ++i)
        if (auto* light = StarLights[i].get()) light->setActive(i <= star);
    ad_facade::openStorePage(engine());
    if (auto* thanks = ThankYouText.get()) thanks->setActive(true);
}
