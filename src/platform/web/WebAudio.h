#pragma once
#include <filesystem>

#include "engine/Device.h"

namespace platform {

// Sound through the page's Web Audio: a clip "sounds/click1" is <assets>/sounds/click1.ogg,
// decoded once by the browser and kept. Browsers hold sound back until the first touch or
// click: a clip started before it stays silent but counts as playing for its length, and music
// loops start sounding then. A hidden tab's sound is suspended until it shows again.
class WebAudio final : public engine::AudioOut {
public:
    explicit WebAudio(std::filesystem::path assetFolder);

    Voice play(std::string_view clip, float volume, bool loop) override;
    void stop(Voice voice) override;
    bool playing(Voice voice) const override;
    void setMasterVolume(float volume) override;
    float masterVolume() const override { return master_; }

private:
    std::filesystem::path assetFolder_;
    Voice next_ = 1;
    float master_ = 1;
};

} // namespace platform
