/*
 * Keeps one looping tune in step with the active scene. install builds the music and click sources
 * in the persistent scene, update notices a changed scene name, and follow asks tuneFor_ for the
 * tune and restarts the music only when needed. pause and resume share paused_ with follow, so a
 * tune chosen during a pause waits for resume.
 */
#include "core/MusicPlayer.h"

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

void MusicPlayer::install(engine::Engine& engine, TuneFor tuneFor, std::string clickClip) {
    auto& kept = engine.persistentScene();
    auto& object = kept.createObject("Music");
    auto& music = object.addComponent<engine::AudioSource>();
    music.loop = true;
    music.playOnAwake = false;
    auto& player = object.addComponent<MusicPlayer>();
    player.tuneFor_ = std::move(tuneFor);
    player.music_ = &music;

    auto& clicks = kept.createObject("Clicks").addComponent<engine::AudioSource>();
    clicks.playOnAwake = false;
    // Holds a Ref and tests it at each click, so a click after the source is gone plays nothing.
    engine.setClickSound([sound = engine::Ref<engine::AudioSource>(&clicks), clip = std::move(clickClip)] {
        if (sound && sound->gameObject().activeInHierarchy()) sound->playOneShot(clip);
    });
}

MusicPlayer* MusicPlayer::of(engine::Engine& engine) { return engine.findComponent<MusicPlayer>(); }

void MusicPlayer::pause() {
    paused_ = true;
    if (music_) music_->stop();
}

void MusicPlayer::resume() {
    // Without a pause before it, resume leaves the running tune alone instead of starting it over.
    if (!paused_) return;
    paused_ = false;
    startTune();
}

// Scenes change at a safe point of the frame; the first update of the new one hears its tune.
void MusicPlayer::update() {
    auto* scene = engine().activeScene();
    const std::string_view name = scene ? std::string_view(scene->name()) : std::string_view();
    if (name != scene_) follow(name);
}

void MusicPlayer::follow(std::string_view sceneName) {
    scene_ = std::string(sceneName);
    std::string wanted = tuneFor_ ? tuneFor_(sceneName) : std::string();
    // Two scenes with the same tune share it unbroken; if that tune has stopped playing, it falls
    // through and starts again.
    if (wanted == tune_ && (wanted.empty() || paused_ || (music_ && music_->isPlaying()))) return;
    tune_ = std::move(wanted);
    if (music_) music_->stop();
    if (!paused_) startTune();
}

void MusicPlayer::startTune() {
    if (!music_ || tune_.empty()) return;
    music_->clip = tune_;
    music_->play();
}

engine::FieldTable MusicPlayer::fieldTable() {
    return {engine::field("tune", &MusicPlayer::tune_), engine::field("paused", &MusicPlayer::paused_)};
}
