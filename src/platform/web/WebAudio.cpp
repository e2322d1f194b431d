/*
 * Plays clips through a Web Audio graph in the page, while the C++ side keeps the voice numbers,
 * the asset folder and the master volume. The constructor builds that graph in Module.fsAudio,
 * which the other page functions read, so it has to run first. A voice enters the page's map as
 * soon as it is asked for and gets its source once the clip is decoded; being in that map is what
 * counts as playing.
 */
#include "platform/web/WebAudio.h"

#include <emscripten.h>

#include <string>

namespace {

// Voices live in the page: started once their clip is decoded, forgotten when they end.
EM_JS(void, fs_audio_open, (), {
    const context = new AudioContext();
    const master = context.createGain();
    master.connect(context.destination);
    Module.fsAudio = { context: context, master: master, clips: new Map(), voices: new Map() };
    const wake = () => { if (context.state !== 'running' && !document.hidden) context.resume(); };
    document.addEventListener('pointerdown', wake);
    document.addEventListener('keydown', wake);
    // A hidden tab is silent, its voices held where they were; they go on when it shows again
    // (sound that never started waits for its first touch as before).
    let heard = false;
    document.addEventListener('visibilitychange', () => {
        if (document.hidden) {
            heard = context.state === 'running';
            if (heard) context.suspend();
        } else if (heard) {
            context.resume();
        }
    });
});

// Decoding takes over the buffer it is given, so slice hands it a copy. The promise is what is
// cached: a second play during decoding waits on the same one.
EM_JS(void, fs_audio_play, (int voice, const char* file, float volume, int loop), {
    const audio = Module.fsAudio;
    const path = UTF8ToString(file);
    if (!audio.clips.has(path)) audio.clips.set(path, audio.context.decodeAudioData(FS.readFile(path).slice().buffer));
    const state = { source: null, ended: false };
    audio.voices.set(voice, state);
    audio.clips.get(path).then(buffer => {
        if (!audio.voices.has(voice)) return;
        if (!loop && audio.context.state !== 'running') {
            // Without a source no end event comes, so a timer ends the voice: a 0.4 s clip counts
            // as playing for 400 ms.
            setTimeout(() => audio.voices.delete(voice), buffer.duration * 1000);
            return;
        }
        const gain = audio.context.createGain();
        gain.gain.value = volume;
        gain.connect(audio.master);
        const source = audio.context.createBufferSource();
        source.buffer = buffer;
        source.loop = !!loop;
        source.connect(gain);
        source.onended = () => audio.voices.delete(voice);
        state.source = source;
        source.start();
    }, () => audio.voices.delete(voice));
});

// A voice still decoding has no source; taking it out of the map is what keeps the decoded clip
// from starting.
EM_JS(void, fs_audio_stop, (int voice), {
    const state = Module.fsAudio.voices.get(voice);
    Module.fsAudio.voices.delete(voice);
    if (state && state.source) state.source.stop();
});

EM_JS(int, fs_audio_playing, (int voice), { return Module.fsAudio.voices.has(voice); });

EM_JS(void, fs_audio_master, (float volume), { Module.fsAudio.master.gain.value = volume; });

} // namespace

namespace platform {

WebAudio::WebAudio(std::filesystem::path assetFolder) : assetFolder_(std::move(assetFolder)) { fs_audio_open(); }

engine::AudioOut::Voice WebAudio::play(std::string_view clip, float volume, bool loop) {
    Voice voice = next_++;
    std::filesystem::path file = assetFolder_ / (std::string(clip) + ".ogg");
    if (std::filesystem::exists(file)) fs_audio_play(static_cast<int>(voice), file.c_str(), volume, loop);
    // A missing file still uses up a number, but that voice never enters the page's map and reads
    // as not playing.
    return voice;
}

void WebAudio::stop(Voice voice) { fs_audio_stop(static_cast<int>(voice)); }

bool WebAudio::playing(Voice voice) const { return fs_audio_playing(static_cast<int>(voice)); }

void WebAudio::setMasterVolume(float volume) {
    master_ = volume;
    fs_audio_master(volume);
}

} // namespace platform
