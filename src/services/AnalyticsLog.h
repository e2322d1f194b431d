#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace services {

// Every analytics event the game sends, through its channel: the analytics service's
// progression, design and ad events, and the engine's custom events. Each is kept as a line of
// text, in order, for scripts to check ("Progression Complete MultiPlayer_Mode",
// "Rewarded Video Coins=DressUpTovel"), and handed to the sink as one JSON line: the local
// stand-in for the services, which the game never waits on.
class AnalyticsLog final : public engine::Behaviour<AnalyticsLog> {
public:
    static constexpr std::string_view kTypeName = "AnalyticsLog";
    using Sink = std::function<void(std::string_view jsonLine)>;

    // Lines sent before the sink is connected wait and go out first, as a service queues them.
    void connect(Sink sink);

    // The analytics service starts once per run, from the first scene that asks.
    void initialize();
    bool initialized() const { return initialized_; }

    // status is "Start", "Complete" or "Fail".
    void progression(std::string_view status, std::string_view level);
    void design(std::string_view eventId);
    void ad(std::string_view action, std::string_view type, std::string_view network, std::string_view placement);
    void custom(std::string_view eventName, std::string_view key, std::string_view value);

    const std::vector<std::string>& events() const { return events_; }
    bool contains(std::string_view text) const;
    // Sent on that channel: "progression", "design", "ad" or "custom".
    bool contains(std::string_view channel, std::string_view text) const;

private:
    void emit(std::string_view channel, std::string text, std::string jsonLine);

    Sink sink_;
    std::vector<std::string> waiting_;
    bool initialized_ = false;
    std::vector<std::string> events_;
    std::vector<std::string> channels_; // of each event
};

} // namespace services
