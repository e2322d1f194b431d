#pragma once
#include <string_view>

// The analytics service's ad events.
namespace EventReporting {

// One ad event with the four values; the log names the network.
void ReportAdEvent(std::string_view adAction, std::string_view adType, std::string_view sdkName, std::string_view placement);

} // namespace EventReporting
