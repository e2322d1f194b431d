#pragma once

// Which network an ad request goes to, once the connectivity check has answered.
namespace services {

// The pings of 120 ms and slower count as slow.
constexpr int kSlowPingMs = 120;

// True when the request must stay on the static network: no good connection, a slow ping, or a
// family-audience build that the remote "showAds" switch has not opened to mediated ads.
bool staticNetworkOnly(bool ok, int pingMs);

} // namespace services
