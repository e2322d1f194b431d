#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Device.h"

namespace platform {

// Sound output without a sound device: remembers what was played and for how long it would
// sound, so isPlaying answers as it would on a phone.
class HeadlessAudio final : public engine::AudioOut {
public:
    // now() gives real seconds; clips without a known length last one second.
    explicit HeadlessAudio(std::function<double()> now) : now_(std::move(now)) {}

    void setClipLength(const std::string& clip, double seconds) { lengths_[clip] = seconds; }

    Voice play(std::string_view clip, float volume, bool loop) override;
    void stop(Voice voice) override;
    bool playing(Voice voice) const override;
    void setMasterVolume(float volume) override { master_ = volume; }
    float masterVolume() const override { return master_; }

    const std::vector<std::string>& played() const { return played_; }

private:
    struct Sound {
        double endsAt;
        bool loop;
    };
    std::function<double()> now_;
    std::map<std::string, double, std::less<>> lengths_;
    std::map<Voice, Sound> voices_;
    std::vector<std::string> played_;
    Voice next_ = 1;
    float master_ = 1;
};

} // namespace platform
