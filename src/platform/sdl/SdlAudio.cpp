/*
 * Plays clips on SDL_mixer channels and hands out voice numbers that stop matching once their
 * channel is given to a later sound. The constructor sets `open_` only when both SDL audio and the
 * device start, and the playback calls check it before they reach the mixer. `play` gets its sound
 * from the clip cache, which loads on first use, then records the new voice under its channel,
 * where `stop` and `playing` look it up.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace platform {

namespace {

// Clamps first, so 0.5 gives 64 of 128 and 1.7 gives the full 128.
int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

} // namespace

void SdlAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

SdlAudio::SdlAudio(std::filesystem::path assetFolder) : assets_(std::move(assetFolder)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::log().write(std::string("sound: no audio (") + SDL_GetError() + "), playing silently");
        return;
    }
    Mix_Init(MIX_INIT_OGG); // without Ogg support only the .wav clips sound
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine::log().write(std::string("sound: no audio device (") + Mix_GetError() + "), playing silently");
        // Undone here because the destructor returns early while `open_` is false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    Mix_MasterVolume(mixerVolume(master_));
}

void SdlAudio::pause(bool paused) {
    if (!open_) return;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    chunks_.clear(); // before the device closes: chunks are the mixer's
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

engine::AudioOut::Voice SdlAudio::play(std::string_view clip, float volume, bool loop) {
    if (!open_) return 0;
    Mix_Chunk* sound = chunk(clip);
    if (!sound) return 0;
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        engine::log().write("sound: every channel busy, dropped " + std::string(clip));
        return 0;
    }
    // Set before playing so the first samples already have the voice's volume.
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, sound, loop ? -1 : 0) < 0) return 0;
    // The serial is raised first, so no voice is 0: serial 1 on channel 3 gives 1 * 32 + 3 = 35.
    Voice voice = ++serial_ * kChannels + static_cast<Voice>(channel);
    voiceOn_[channel] = voice;
    return voice;
}

void SdlAudio::stop(Voice voice) {
    int channel = channelOf(voice);
    // The check matters: -1 would tell the mixer to halt every channel.
    if (channel >= 0) Mix_HaltChannel(channel);
}

bool SdlAudio::playing(Voice voice) const {
    int channel = channelOf(voice);
    return channel >= 0 && Mix_Playing(channel);
}

void SdlAudio::setMasterVolume(float volume) {
    // Kept even when no device is open, and unclamped, so `masterVolume` returns what was set.
    master_ = volume;
    if (open_) Mix_MasterVolume(mixerVolume(volume));
}

Mix_Chunk* SdlAudio::chunk(std::string_view clip) {
    auto it = chunks_.find(clip);
    if (it == chunks_.end()) it = chunks_.emplace(std::string(clip), load(clip)).first;
    return it->second.get();
}

SdlAudio::Chunk SdlAudio::load(std::string_view clip) const {
    for (const char* extension : {".wav", ".ogg"}) {
        std::filesystem::path file = assets_ / (std::string(clip) + extension);
        if (!std::filesystem::exists(file)) continue;
        Chunk loaded(Mix_LoadWAV(file.c_str()));
        if (!loaded) engine::log().write("sound: cannot read " + file.string() + " (" + Mix_GetError() + ")");
        // A .wav that exists but cannot be read ends the search with null; the .ogg is not tried.
        return loaded;
    }
    engine::log().write("sound: no file for " + std::string(clip));
    return nullptr;
}

int SdlAudio::channelOf(Voice voice) const {
    if (!open_ || voice == 0) return -1;
    int channel = static_cast<int>(voice % kChannels);
    // Entries stay after a sound ends, so a match means only that the channel was not reused.
    return voiceOn_[channel] == voice ? channel : -1;
}

} // namespace platform
