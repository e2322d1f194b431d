#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Device.h"

namespace platform {

// Only an http or https address with a host, and without spaces or control characters, leaves
// the game: a file:, javascript: or option-like "address" from a catalogue or a setting never
// reaches the desktop's opener.
bool isWebAddress(std::string_view url);

// The desktop around the game: links open in the player's browser through xdg-open, the address
// as its one argument and no shell between. Every request is still recorded as on any device.
class DesktopDevice final : public engine::Device {
public:
    // Starts a program with its arguments; false when it could not be started.
    using Launcher = std::function<bool(const std::vector<std::string>& command)>;
    explicit DesktopDevice(Launcher launch);

    void openUrl(std::string url) override;

private:
    Launcher launch_;
};

} // namespace platform
