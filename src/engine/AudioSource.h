#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Device.h"

namespace engine {

// A sound of one object, played through the engine's AudioOut. The output has no per-voice
// volume, so volume and mute take effect at the next play.
class AudioSource final : public Behaviour<AudioSource> {
public:
    static constexpr std::string_view kTypeName = "AudioSource";

    std::string clip; // resource path
    float volume = 1;
    bool loop = false;
    bool playOnAwake = true; // also on every re-activation, as stopping on deactivation is its mirror
    bool mute = false;       // still plays, silently, so music stays in step when unmuted

    // Plays the clip from its start, cutting off what it played before.
    void play();
    // Stops the clip and any one-shots of this source.
    void stop();
    // Whether the clip or a one-shot of this source is still sounding.
    bool isPlaying() const;
    // Plays another clip once over the current one, at this source's volume.
    void playOneShot(std::string_view oneShotClip);

    void onEnable() override;
    void onDisable() override { stop(); }
    void onDestroy() override { stop(); }

private:
    bool refuseWhileInactive(std::string_view what) const;
    float loudness() const { return mute ? 0.f : volume; }

    std::optional<AudioOut::Voice> voice_;
    std::vector<AudioOut::Voice> oneShots_;
};

} // namespace engine
