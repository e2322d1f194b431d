/*
 * Passes ad events to the facade's analytics log and notes the network's name in the engine log.
 */
#include "services/EventReporting.h"

#include <string>

#include "engine/Log.h"
#include "services/AssignAdIds_CB.h"

namespace EventReporting {

void ReportAdEvent(std::string_view adAction, std::string_view adType, std::string_view sdkName, std::string_view placement) {
    // Without a facade or its analytics log the event is dropped, but the line below is still
    // written.
    if (auto* ads = AssignAdIds_CB::instance; ads && ads->analytics) ads->analytics->ad(adAction, adType, sdkName, placement);
    engine::log().write("Ads : " + std::string(sdkName));
}

} // namespace EventReporting
