#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace services {

// The engine's custom analytics events in the order they were sent, each as the text
// "eventName callingFrom=anyValue". No analytics service receives them yet; scripts check them.
class AnalyticsLog final : public engine::Behaviour<AnalyticsLog> {
public:
    static constexpr std::string_view kTypeName = "AnalyticsLog";

    void record(std::string event) { events_.push_back(std::move(event)); }
    const std::vector<std::string>& events() const { return events_; }
    bool contains(std::string_view text) const;

private:
    std::vector<std::string> events_;
};

} // namespace services
