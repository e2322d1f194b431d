#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Reflection.h"
#include "engine/Time.h"

namespace services {

// The simulated route to the internet that pings travel: a reply comes back after the round
// trip when the device was online as the ping went out, and never when it was offline.
class PingLink final : public engine::Behaviour<PingLink> {
public:
    static constexpr std::string_view kTypeName = "PingLink";

    // One ping on its way, read as a platform ping is read: done once the reply is in.
    class Ping {
    public:
        bool isDone() const;
        // The round trip in milliseconds; -1 while no reply has come.
        int time() const { return isDone() ? roundTripMs_ : -1; }
        const std::string& address() const { return address_; }

    private:
        friend class PingLink;
        Ping(const engine::Time& clock, std::string address, int roundTripMs, bool online)
            : clock_(&clock), address_(std::move(address)), sentAt_(clock.unscaledTime), roundTripMs_(roundTripMs),
              online_(online) {}

        const engine::Time* clock_;
        std::string address_;
        double sentAt_;
        int roundTripMs_;
        bool online_;
    };

    // Set by the script driver's `ping MS`.
    int roundTripMs = 50;

    Ping send(std::string address) const;

    static engine::FieldTable fieldTable() { return {engine::field("roundTripMs", &PingLink::roundTripMs)}; }
};

} // namespace services
