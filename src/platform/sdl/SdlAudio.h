#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/Device.h"

struct Mix_Chunk;

namespace platform {

// Sound through SDL_mixer: a clip "sounds/click1" is <assets>/sounds/click1.wav (or .ogg),
// decoded once and kept; each playing voice has a mixer channel. Without an audio device every
// voice is silent and never playing, so the game runs on as if muted.
class SdlAudio final : public engine::AudioOut {
public:
    explicit SdlAudio(std::filesystem::path assetFolder);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    Voice play(std::string_view clip, float volume, bool loop) override;
    void stop(Voice voice) override;
    bool playing(Voice voice) const override;
    void setMasterVolume(float volume) override;
    float masterVolume() const override { return master_; }
    // Holds every voice where it is, music too, while the game is paused, and lets them go on.
    void pause(bool paused);

private:
    // Enough for music, an ambience and the one-shots of a busy screen at once.
    static constexpr int kChannels = 32;
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    // Cached, a missing clip too, so it is looked for and reported once.
    Mix_Chunk* chunk(std::string_view clip);
    Chunk load(std::string_view clip) const;
    // The channel a voice was given, if it still has it: channels are reused, voices are not.
    int channelOf(Voice voice) const;

    std::filesystem::path assets_;
    bool open_ = false;
    std::map<std::string, Chunk, std::less<>> chunks_; // null for clips with no file
    // A voice is a serial number times kChannels plus its channel; 0 is the silent voice.
    std::array<Voice, kChannels> voiceOn_{};
    Voice serial_ = 0;
    float master_ = 1;
};

} // namespace platform
