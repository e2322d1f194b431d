#pragma once
#include "engine/Device.h"

namespace platform {

// The phone around the game when it plays in a browser page: links open in a new tab, and a page
// offers no way to quit (it cannot close its own tab).
class WebDevice final : public engine::Device {
public:
    WebDevice() { canQuit = false; }
    // Only web addresses open, each in a new tab that cannot reach back into the game's page.
    void openUrl(std::string url) override;
};

} // namespace platform
