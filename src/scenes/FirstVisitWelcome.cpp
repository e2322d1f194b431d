#include "scenes/FirstVisitWelcome.h"

#include "engine/Engine.h"
#include "engine/PrefStore.h"
#include "progression/GiftBoxScript1Tovel.h"

namespace {
constexpr std::string_view kWelcomed = "welcomeGiftGiven";
} // namespace

void FirstVisitWelcome::start() {
    auto& prefs = engine().prefs();
    auto* panel = giftPanle.get();
    auto* box = panel ? panel->getComponent<GiftBoxScript1Tovel>() : nullptr;
    if (prefs.getInt(kWelcomed) != 0 || !box) return;
    // Marked in the box's own save of the coins: a kill before it pays shows the welcome again.
    box->markWhenPaid([&prefs] { prefs.setInt(kWelcomed, 1); });
    if (auto* title = WellComeText.get()) title->text = "Welcome!";
    panel->setActive(true);
}
