/*
 * Clears the personalised-ads flag, then starts a routine that waits for a connection before it
 * initializes the networks held by the facade. The flag is cleared first, so it is already false
 * when they start.
 */
#include "services/AdsInitilizer.h"

#include "engine/Engine.h"
#include "services/AdFailures.h"
#include "services/AssignAdIds_CB.h"

namespace {

constexpr float kFirstWaitSeconds = 1;
constexpr float kOfflineRetrySeconds = 30;

} // namespace

void AdsInitilizer::CallAdsNow() {
    services::guarded([this] {
        PersonlizedAds() = false;
        engine().routines().start(*this, startWhenOnline());
    });
}

engine::Routine AdsInitilizer::startWhenOnline() {
    co_await engine::WaitReal(kFirstWaitSeconds);
    while (!engine().device().internetReachable()) co_await engine::WaitReal(kOfflineRetrySeconds);
    startNetworks();
}

void AdsInitilizer::startNetworks() {
    services::guarded([] {
        auto* facade = AssignAdIds_CB::instance;
        if (!facade) return;
        if (facade->staticNetwork) facade->staticNetwork->initialize();
        // SetLowEndDevices is read only now, after the wait, so its value at this moment decides.
        if (facade->mediatedNetwork && !facade->SetLowEndDevices) facade->mediatedNetwork->initialize();
    });
}
