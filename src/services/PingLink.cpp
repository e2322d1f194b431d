/*
 * Answers pings from the clock alone, using the round trip and online state each ping copied when
 * sent.
 */
#include "services/PingLink.h"

#include "engine/Engine.h"

namespace services {

bool PingLink::Ping::isDone() const { return online_ && clock_->unscaledTime - sentAt_ >= roundTripMs_ / 1000.0; }

PingLink::Ping PingLink::send(std::string address) const {
    return Ping(engine().time(), std::move(address), roundTripMs, engine().device().internetReachable());
}

} // namespace services
