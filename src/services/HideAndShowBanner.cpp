/*
 * Switches the ad banner through AssignAdIds_CB as panels are enabled and disabled, and does
 * nothing while no such instance exists.
 */
#include "services/HideAndShowBanner.h"

#include <cmath>

#include "services/AssignAdIds_CB.h"
#include "services/DeviceProfile.h"

namespace {

// The screen's width over its height, to two decimals.
double screenRatio() {
    auto* device = services::DeviceProfile::instance;
    if (!device || device->screenHeight <= 0) return 0;
    return std::round(100.0 * device->screenWidth / device->screenHeight) / 100.0;
}

void hideBanner() {
    if (auto* ads = AssignAdIds_CB::instance) ads->HideBanner();
}

void showBanner() {
    if (auto* ads = AssignAdIds_CB::instance) ads->ShowBanner();
}

} // namespace

void HideAndShowBanner::onEnable() {
    // Rounding makes the exact comparison work: 1536 by 2048 gives 75 / 100, which is 0.75.
    if (screenRatio() == 0.75) hideBanner();
}

void HideAndShowBanner::onDisable() { showBanner(); }

// Hiding again each frame undoes a show requested since the last one.
void HideAndShowBannerUnlock::update() { hideBanner(); }

void HideAndShowBannerUnlock::onDisable() { showBanner(); }
