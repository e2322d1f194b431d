#include "services/AnalyticsLog.h"

#include <algorithm>

namespace services {

bool AnalyticsLog::contains(std::string_view text) const {
    return std::any_of(events_.begin(), events_.end(), [&](auto& event) { return event.find(text) != std::string::npos; });
}

} // namespace services
