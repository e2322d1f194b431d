#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/PrefStore.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"

namespace engine {

class Tweens;
class Physics2D;
class Resources;

// What the engine is given by the platform; anything left out gets a quiet stand-in.
struct Services {
    PrefStore* prefs = nullptr;
    WallClock* clock = nullptr;
    AudioOut* audio = nullptr;
    Device* device = nullptr;
    Resources* resources = nullptr;
};

// The whole running game: one tick(dt) advances a frame, in this order:
// input, fixed steps (physics at 50 Hz), start and update (animators advance in theirs),
// delayed calls, routines, tweens, late update, removals, a pending scene load, drawing (the
// draw hook), end-of-frame routines.
class Engine {
public:
    explicit Engine(Services services = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void tick(float realDeltaSeconds);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    Routines& routines() { return routines_; }
    Tweens& tweens() { return *tweens_; }
    Physics2D& physics() { return *physics_; }
    Input& input() { return input_; }
    SceneManager& scenes() { return scenes_; }
    Random& random() { return random_; }
    PrefStore& prefs() { return *prefs_; }
    WallClock& clock() { return *clock_; }
    AudioOut& audio() { return *audio_; }
    Device& device() { return *device_; }
    Resources& resources() { return *resources_; }

    // The scene being played, and the one that holds objects kept across scene changes.
    Scene* activeScene() const { return scenes_.active(); }
    Scene& persistentScene() { return *persistent_; }
    void keepAcrossScenes(GameObject& root);

    // Looks in the active scene, then among the kept objects.
    GameObject* find(std::string_view nameOrPath) const;
    // The first live component of that class name, in scene order.
    Component* findComponent(std::string_view typeName) const;
    template <class T>
    T* findComponent() const {
        T* found = nullptr;
        visitObjects([&](GameObject& o) {
            if (!found) found = o.getComponent<T>();
        });
        return found;
    }
    void visitObjects(const std::function<void(GameObject&)>& visit) const;

    void setDrawHook(std::function<void()> draw) { draw_ = std::move(draw); }
    // Called once a new scene has replaced the last and its pictures are in: the platform gives
    // back what the last one used.
    void setSceneChangeHook(std::function<void()> changed) { sceneChanged_ = std::move(changed); }
    void sceneChanged() {
        if (sceneChanged_) sceneChanged_();
    }

    // A button whose click starts no sound of its own plays this one, so every tap is heard.
    void setClickSound(std::function<void()> click) { clickSound_ = std::move(click); }
    void clickedSilently() {
        if (clickSound_) clickSound_();
    }
    // Sounds the scenes' sources have started: a click asks whether its actions made one.
    void countSoundStarted() { ++soundsStarted_; }
    std::uint64_t soundsStarted() const { return soundsStarted_; }

private:
    friend class GameObject;
    friend class SceneManager;

    void updateComponents();
    void fixedSteps();
    void destroyPending();
    void collect(std::vector<Component*>& out) const;

    std::unique_ptr<PrefStore> ownPrefs_;
    std::unique_ptr<WallClock> ownClock_;
    std::unique_ptr<AudioOut> ownAudio_;
    std::unique_ptr<Device> ownDevice_;
    std::unique_ptr<Resources> ownResources_;
    PrefStore* prefs_;
    WallClock* clock_;
    AudioOut* audio_;
    Device* device_;
    Resources* resources_;

    Time time_;
    Scheduler scheduler_{time_};
    Routines routines_{time_};
    Input input_;
    Random random_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<Physics2D> physics_;
    std::unique_ptr<Scene> persistent_;
    SceneManager scenes_;
    std::vector<Ref<GameObject>> pendingDestroy_;
    std::vector<Component*> frameComponents_;
    double fixedAccumulator_ = 0;
    std::function<void()> draw_;
    std::function<void()> clickSound_;
    std::uint64_t soundsStarted_ = 0;
    std::function<void()> sceneChanged_;
};

} // namespace engine
