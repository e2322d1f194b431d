/*
 * Combines the connectivity answer with the facade's audience setting and the remote switch.
 */
#include "services/AdNetworkChoice.h"

#include "services/AssignAdIds_CB.h"
#include "services/RemoteSwitches.h"

namespace services {

bool staticNetworkOnly(bool ok, int pingMs) {
    auto* facade = AssignAdIds_CB::instance;
    auto* remote = RemoteSwitches::instance;
    bool familyWithoutAds = facade && facade->IsForFamily && !(remote && remote->flag("showAds"));
    // A good connection at 119 ms may use mediated ads unless the family rule applies; at 120 ms
    // it may not.
    return !ok || familyWithoutAds || pingMs >= kSlowPingMs;
}

} // namespace services
