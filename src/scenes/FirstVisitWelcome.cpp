/*
 * On start, returns early if the stored flag is set; otherwise writes the flag, then the title,
 * before switching the gift panel on.
 */
#include "scenes/FirstVisitWelcome.h"

#include "engine/Engine.h"
#include "engine/PrefStore.h"

namespace {
constexpr std::string_view kWelcomed = "welcomeGiftGiven";
} // namespace

void FirstVisitWelcome::start() {
    auto& prefs = engine().prefs();
    if (prefs.getInt(kWelcomed) != 0) return;
    prefs.setInt(kWelcomed, 1);
    if (auto* title = WellComeText.get()) title->text = "Welcome!";
    if (auto* panel = giftPanle.get()) panel->setActive(true);
}
