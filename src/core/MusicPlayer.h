#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class AudioSource;
class Engine;
}

// The music between the scenes, on an object kept across scene changes: each scene opened asks
// `tuneFor` which tune it plays, and a tune already playing plays on instead of starting over,
// so the menus sound as one. A scene whose answer is empty (a studio, with its own music) is
// left silent by the player. Buttons that make no sound of their own click through it.
class MusicPlayer final : public engine::Behaviour<MusicPlayer> {
public:
    static constexpr std::string_view kTypeName = "MusicPlayer";
    using TuneFor = std::function<std::string(std::string_view sceneName)>;

    // Puts the player among the kept objects, as "Music" with its "Clicks" beside it.
    static void install(engine::Engine& engine, TuneFor tuneFor, std::string clickClip);
    // The installed player, if any.
    static MusicPlayer* of(engine::Engine& engine);

    // Silence while something else takes the screen and the sound (a full-screen ad), and the
    // scene's tune again afterwards, from its start.
    void pause();
    void resume();
    bool paused() const { return paused_; }
    // The tune the current scene plays; empty for none.
    const std::string& tune() const { return tune_; }

    void update() override;

    static engine::HandlerTable handlerTable() {
        return {engine::handler("pause", &MusicPlayer::pause), engine::handler("resume", &MusicPlayer::resume)};
    }
    static engine::FieldTable fieldTable();

private:
    void follow(std::string_view sceneName);
    void startTune();

    TuneFor tuneFor_;
    std::string scene_;
    std::string tune_;
    bool paused_ = false;
    engine::Ref<engine::AudioSource> music_;
};
