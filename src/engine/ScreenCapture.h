#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// Pictures of the screen for the game's photos. A capture draws the frame as it stands and
// writes it as a PNG file off the main loop; the answer comes back on the main loop a fixed
// number of frames later, so that a scripted run plays the same every time.
class ScreenCapture {
public:
    using Done = std::function<void(bool written, const std::string& error)>;
    virtual ~ScreenCapture() = default;
    virtual void capturePng(std::filesystem::path file, Done done) = 0;
};

} // namespace engine
