#pragma once
#include <string>
#include <string_view>

// Who the running app is in the store, in one place: "Rate us" opens its page and the catalogue
// of the developer's other apps leaves it out.
namespace services::app_identity {

inline constexpr std::string_view kAppId = "com.pexwold.fashionstudio";
inline constexpr std::string_view kStorePagePrefix = "https://play.google.com/store/apps/details?id=";

inline std::string storePage(std::string_view appId) { return std::string(kStorePagePrefix) + std::string(appId); }

} // namespace services::app_identity
