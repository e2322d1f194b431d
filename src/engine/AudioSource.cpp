/*
 * Keeps one voice for the clip and a list for one-shots, so stop() can silence whatever this
 * source started. Starting either kind is refused while the source is inactive. Each sound started
 * raises the engine's count, by which Button::click detects a silent click.
 */
#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

void AudioSource::play() {
    if (refuseWhileInactive("play")) return;
    AudioOut& out = engine().audio();
    if (voice_) out.stop(*voice_);
    // Cleared before the empty-clip return, so no handle to the stopped voice is left behind.
    voice_.reset();
    if (clip.empty()) return;
    voice_ = out.play(clip, loudness(), loop);
    engine().countSoundStarted();
}

void AudioSource::stop() {
    AudioOut& out = engine().audio();
    if (voice_) out.stop(*voice_);
    for (AudioOut::Voice v : oneShots_) out.stop(v);
    voice_.reset();
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    const AudioOut& out = engine().audio();
    return (voice_ && out.playing(*voice_)) ||
           std::any_of(oneShots_.begin(), oneShots_.end(), [&](AudioOut::Voice v) { return out.playing(v); });
}

void AudioSource::playOneShot(std::string_view oneShotClip) {
    if (refuseWhileInactive("playOneShot")) return;
    AudioOut& out = engine().audio();
    // Finished one-shots are dropped here; otherwise the list would grow with every call until
    // stop().
    std::erase_if(oneShots_, [&](AudioOut::Voice v) { return !out.playing(v); });
    oneShots_.push_back(out.play(oneShotClip, loudness(), false));
    engine().countSoundStarted();
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

// A sound started while disabled would never be stopped by deactivation.
bool AudioSource::refuseWhileInactive(std::string_view what) const {
    if (enabled() && gameObject().activeInHierarchy()) return false;
    log().write("AudioSource on " + gameObject().path() + ": " + std::string(what) + " while inactive");
    return true;
}

} // namespace engine
