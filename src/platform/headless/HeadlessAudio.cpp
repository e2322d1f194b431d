/*
 * Imitates sound output by bookkeeping alone: play notes an end time on the injected clock and
 * playing compares against it, so a finished voice stays in the map until stop erases it.
 */
#include "platform/headless/HeadlessAudio.h"

namespace platform {

engine::AudioOut::Voice HeadlessAudio::play(std::string_view clip, float, bool loop) {
    auto it = lengths_.find(clip);
    double length = it == lengths_.end() ? 1.0 : it->second;
    played_.emplace_back(clip);
    Voice voice = next_++;
    voices_[voice] = {now_() + length, loop};
    return voice;
}

void HeadlessAudio::stop(Voice voice) { voices_.erase(voice); }

bool HeadlessAudio::playing(Voice voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && (it->second.loop || now_() < it->second.endsAt);
}

} // namespace platform
