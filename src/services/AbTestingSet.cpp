/*
 * Settles the launch variant in the preferences once the remote configuration can be read, and
 * starts the analytics service if an ad facade carries one.
 */
#include "services/AbTestingSet.h"

#include "engine/Engine.h"
#include "services/AssignAdIds_CB.h"
#include "services/RemoteSwitches.h"

void AbTestingSet::start() {
    // A variant once decided stays for good: a player never sees the hub change under her.
    if (engine().prefs().getInt("MedelFashion") == 0) engine().prefs().setInt("GameLaunch", 1);
    OnCheckLoadGameLaunchDivider();
}

void AbTestingSet::OnCheckLoadGameLaunchDivider() {
    auto& prefs = engine().prefs();
    if (prefs.getInt("MedelFashion") != 0) return;
    auto* remote = services::RemoteSwitches::instance;
    if (engine().device().internetReachable() && remote && remote->ready()) {
        prefs.setInt("MedelFashion", 1);
        auto variant = remote->text("fashionModel", "0");
        if (variant != "0") {
            prefs.setInt("GameLaunch", variant == "1" ? 1 : 0);
            return;
        }
    }
    // Without a connection or ready switches "MedelFashion" is still 0 here, so a later call
    // decides anew. With them, a remote "0" ends here too.
    prefs.setInt("GameLaunch", 0);
}

void StartAnalytics::start() {
    if (auto* ads = AssignAdIds_CB::instance; ads && ads->analytics) ads->analytics->initialize();
}
