#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The device's local wall clock, as a tick count of 100 ns units since 1 January of year 1.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::int64_t localTicks() const = 0;
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
};

// A clock that only moves when told to: tests and the script driver set it.
class ManualClock final : public WallClock {
public:
    std::int64_t localTicks() const override { return ticks_; }
    void set(std::int64_t ticks) { ticks_ = ticks; }
    void advanceSeconds(double seconds) { ticks_ += static_cast<std::int64_t>(seconds * ticksPerSecond); }

private:
    std::int64_t ticks_ = 0;
};

// Sound output: clips by resource path, voices by handle.
class AudioOut {
public:
    using Voice = std::uint32_t;
    virtual ~AudioOut() = default;
    virtual Voice play(std::string_view clip, float volume, bool loop) = 0;
    virtual void stop(Voice voice) = 0;
    virtual bool playing(Voice voice) const = 0;
    virtual void setMasterVolume(float volume) = 0;
    virtual float masterVolume() const = 0;
};

// What the game asks of the phone around it. Every request is remembered so that scripts can
// check what was asked.
class Device {
public:
    virtual ~Device() = default;
    virtual void showToast(std::string text) { toasts.push_back(std::move(text)); }
    virtual void openUrl(std::string url) { openedUrls.push_back(std::move(url)); }
    virtual void vibrate() { ++vibrations; }
    virtual void quit() { quitRequested = true; }
    virtual bool internetReachable() const { return reachable; }
    // The system's storage-write permission prompt; on the desktop the answer is set beforehand.
    virtual bool requestStoragePermission() {
        ++permissionRequests;
        return storagePermission;
    }

    std::vector<std::string> toasts;
    std::vector<std::string> openedUrls;
    int vibrations = 0;
    bool quitRequested = false;
    bool reachable = true;
    int permissionRequests = 0;
    bool storagePermission = true;
    // A browser page cannot close itself, so there the game offers no way to quit.
    bool canQuit = true;
};

} // namespace engine
