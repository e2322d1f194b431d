#include "services/AdsInitilizer.h"

#include "services/AdFailures.h"
#include "services/AssignAdIds_CB.h"

void AdsInitilizer::CallAdsNow() {
    services::guarded([] {
        auto* facade = AssignAdIds_CB::instance;
        if (!facade) return;
        for (auto& network : {facade->staticNetwork, facade->mediatedNetwork})
            if (network) network->initialize();
    });
}
