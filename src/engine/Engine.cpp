/*
 * Runs the frame: it advances the clock, moves components through start, fixed, normal and late
 * updates, and then drops destroyed objects. Each pass first has the active and persistent scenes
 * walked into one shared list of components, and rechecks the live and started flags before a
 * call, because an earlier hook may have switched a component off. Removals are queued and carried
 * out after late update, before a pending scene load is applied, so the raw pointers in that list
 * hold during a pass. The persistent scene takes part in every walk beside the active one.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/Physics2D.h"
#include "engine/Resources.h"
#include "engine/Tween.h"

namespace engine {

namespace {

// Sound output for engines given none: clips "play" without a sound and never last.
class SilentAudio final : public AudioOut {
public:
    Voice play(std::string_view, float, bool) override { return ++last_; }
    void stop(Voice) override {}
    bool playing(Voice) const override { return false; }
    void setMasterVolume(float volume) override { volume_ = volume; }
    float masterVolume() const override { return volume_; }

private:
    Voice last_ = 0;
    float volume_ = 1;
};

template <class Interface, class Fallback>
Interface* useOrOwn(Interface* given, std::unique_ptr<Interface>& own) {
    // A given service stays the caller's and `own` stays empty. The fallback is stored in `own`,
    // which the header declares before the plain pointers, so it is already constructed when the
    // initialisers run.
    if (given) return given;
    own = std::make_unique<Fallback>();
    return own.get();
}

// At 50 steps a second, 8 steps cover 0.16 s of game time in one frame.
constexpr int kMaxFixedStepsPerFrame = 8;

} // namespace

Engine::Engine(Services services)
    : prefs_(useOrOwn<PrefStore, MemoryPrefStore>(services.prefs, ownPrefs_)),
      clock_(useOrOwn<WallClock, ManualClock>(services.clock, ownClock_)),
      audio_(useOrOwn<AudioOut, SilentAudio>(services.audio, ownAudio_)),
      device_(useOrOwn<Device, Device>(services.device, ownDevice_)),
      resources_(useOrOwn<Resources, Resources>(services.resources, ownResources_)),
      tweens_(std::make_unique<Tweens>(time_)),
      physics_(std::make_unique<Physics2D>()),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1, *this)),
      scenes_(*this) {
    // Activated in the body, when scenes_ and every other member has been constructed.
    persistent_->activate();
}

// Members go in reverse order: the scenes first, while the services their components may still
// call on are alive.
Engine::~Engine() = default;

void Engine::tick(float realDeltaSeconds) {
    ++time_.frameCount;
    time_.unscaledDeltaTime = realDeltaSeconds;
    // With timeScale 0.5 a real 0.02 s advances game time by 0.01 s; with 0 game time stands still
    // while unscaledTime runs on.
    time_.deltaTime = realDeltaSeconds * time_.timeScale;
    time_.unscaledTime += realDeltaSeconds;
    time_.time += time_.deltaTime;

    {
        // The frame's writes are saved together, once, before it is drawn.
        PrefStore::Hold frameWrites(prefs());
        input_.dispatch({activeScene(), persistent_.get()});
        fixedSteps();
        updateComponents();
        scheduler_.update();
        routines_.resumeFrameWaits();
        tweens_->update();
        collect(frameComponents_);
        // The list is gathered afresh because updates, routines and tweens may have added or
        // removed live components. One that went live after the start pass is skipped until it has
        // started.
        for (Component* c : frameComponents_)
            if (c->live_ && c->started_) c->lateUpdate();
        destroyPending();
        scenes_.applyPending();
    }
    if (draw_) draw_();
    routines_.resumeEndOfFrame();
}

void Engine::collect(std::vector<Component*>& out) const {
    out.clear();
    auto gather = [&out](Scene* scene) {
        if (!scene) return;
        for (auto& root : scene->roots()) {
            forEachActive(*root, [&out](GameObject& o) {
                for (auto& c : o.components())
                    if (c->live_) out.push_back(c.get());
            });
        }
    };
    gather(activeScene());
    gather(persistent_.get());
}

void Engine::updateComponents() {
    collect(frameComponents_);
    // Everything live this frame starts before anything updates; hooks may switch others off.
    for (Component* c : frameComponents_) {
        // Flagged before the call, so start runs once per component. Components that go live
        // during this pass are not in the list and start next frame.
        if (c->live_ && !c->started_) {
            c->started_ = true;
            c->start();
        }
    }
    for (Component* c : frameComponents_)
        if (c->live_ && c->started_) c->update();
}

void Engine::fixedSteps() {
    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    // A frame of 0.05 s with nothing carried over runs two steps and leaves 0.01 s for the next.
    // After a hitch of 1 s, eight steps run and the 0.84 s left is cut to one step's worth below.
    while (fixedAccumulator_ >= Time::fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
        // Gathered for each step, since the step before may have changed what is live. Components
        // not yet started get no fixedUpdate, as starting happens later in the frame.
        collect(frameComponents_);
        for (Component* c : frameComponents_)
            if (c->live_ && c->started_) c->fixedUpdate();
        physics_->step({activeScene(), persistent_.get()});
    }
    // A long hitch is not made up for with a burst of steps.
    fixedAccumulator_ = std::min<double>(fixedAccumulator_, Time::fixedDeltaTime);
}

void Engine::destroyPending() {
    while (!pendingDestroy_.empty()) {
        // The batch is moved out first, because hooks run below may queue more objects; those land
        // in the emptied list and the outer loop takes them in turn.
        auto pending = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& ref : pending) {
            GameObject* object = ref.get();
            if (!object) continue; // went with an ancestor
            // Sleeping comes first, while the components still exist to be disabled. Erasing the
            // owning pointer comes last, since it frees the object.
            if (object->live() && object->activeInHierarchy()) object->sleep();
            object->destroyComponents();
            auto& list = object->siblings();
            std::erase_if(list, [object](auto& p) { return p.get() == object; });
        }
    }
}

void Engine::keepAcrossScenes(GameObject& root) {
    // Only a root can be kept; a child, or an object already kept, is left as it is.
    if (root.parent() || root.scene() == persistent_.get()) return;
    Scene* from = root.scene();
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [&](auto& p) { return p.get() == &root; });
    if (it == from->roots_.end()) return;
    persistent_->roots_.push_back(std::move(*it));
    from->roots_.erase(it);
    // Every object in the tree holds its own scene pointer, so all of them must follow the root.
    forEachInTree(root, [this](GameObject& o) { o.scene_ = persistent_.get(); });
    // The persistent scene is already live, so a root taken from a scene that is not yet live has
    // to be woken here.
    if (!from->live() && root.activeSelf()) root.wake();
}

GameObject* Engine::find(std::string_view nameOrPath) const {
    if (Scene* scene = activeScene())
        if (GameObject* found = scene->find(nameOrPath)) return found;
    return persistent_->find(nameOrPath);
}

void Engine::visitObjects(const std::function<void(GameObject&)>& visit) const {
    for (Scene* scene : {activeScene(), persistent_.get()}) {
        if (!scene) continue;
        for (auto& root : scene->roots()) forEachInTree(*root, visit);
    }
}

Component* Engine::findComponent(std::string_view typeName) const {
    Component* active = nullptr;
    Component* any = nullptr;
    visitObjects([&](GameObject& o) {
        // The walk cannot be stopped early, so the remaining visits return at once. A match on an
        // inactive object is kept only as a fallback.
        if (active) return;
        if (Component* c = o.findComponent(typeName)) {
            if (!any) any = c;
            if (o.activeInHierarchy()) active = c;
        }
    });
    return active ? active : any;
}

} // namespace engine
