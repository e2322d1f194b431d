/*
 * Sends one ping at a time and reports whether the reply was quick enough. CheckInternetConnection
 * takes the checking_ flag and starts the Check routine, which polls the ping, frees the flag and
 * then calls the answer.
 */
#include "services/CheckInternetConnectivity_CB.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/AdFailures.h"

namespace {

constexpr float kPollSeconds = 0.05f;
constexpr int kSlowestGoodPingMs = 119;

} // namespace

void CheckInternetConnectivity_CB::CheckInternetConnection(Answer action) {
    services::guarded([&] {
        if (checking_) return;
        checking_ = true;
        engine().routines().start(*this, Check(std::move(action)));
    });
}

engine::Routine CheckInternetConnectivity_CB::Check(Answer action) {
    auto ping = link->send(pingAddress);
    // Each poll counts one frame's duration, not the poll's: the time-out is measured in frames.
    float waited = 0;
    while (!ping.isDone() && waited < timeOut) {
        co_await engine::WaitReal(kPollSeconds);
        // At 60 frames a second each poll adds about 0.017, so a timeOut of 1 takes about 60
        // polls, or some 3 real seconds.
        waited += engine().time().unscaledDeltaTime;
    }
    // Freed before the answer is called, so the answer itself may ask for a new check.
    checking_ = false;
    // A reply found only on the poll that brings waited up to timeOut counts as late.
    bool inTime = ping.isDone() && waited < timeOut;
    if (!inTime) engine::log().write("CheckInternetConnectivity: no reply from " + ping.address() + " in time");
    services::guarded([&] { action(inTime && ping.time() <= kSlowestGoodPingMs, ping.time()); });
}

engine::FieldTable CheckInternetConnectivity_CB::fieldTable() {
    return {engine::field("timeOut", &CheckInternetConnectivity_CB::timeOut),
            engine::field("pingAddress", &CheckInternetConnectivity_CB::pingAddress)};
}
