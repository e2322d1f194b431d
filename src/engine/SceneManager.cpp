#include "engine/SceneManager.h"

#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

namespace {

// Decodes what the scene shows as it stands; the pictures it keeps hidden wait until drawn.
void prepareShown(Scene& scene, Resources& resources) {
    for (auto& root : scene.roots())
        forEachActive(*root, [&](GameObject& object) {
            for (auto& component : object.components())
                if (auto* image = dynamic_cast<Image*>(component.get()); image && image->enabled() && image->sprite)
                    resources.prepare(image->sprite);
        });
}

} // namespace

SceneManager::~SceneManager() {
    if (active_) active_->teardown();
}

int SceneManager::add(std::string name, SceneBuilder build) {
    registry_.push_back({std::move(name), std::move(build)});
    return count() - 1;
}

int SceneManager::indexOf(std::string_view name) const {
    for (int i = 0; i < count(); ++i)
        if (registry_[i].name == name) return i;
    return -1;
}

bool SceneManager::load(std::string_view name) {
    int index = indexOf(name);
    if (index < 0) {
        log().write("Scene '" + std::string(name) + "' is not registered");
        return false;
    }
    return load(index);
}

bool SceneManager::load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= count()) {
        log().write("Scene index " + std::to_string(buildIndex) + " is not registered");
        return false;
    }
    pendingIndex_ = buildIndex;
    return true;
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(std::string_view name) {
    auto load = std::make_shared<AsyncLoad>();
    load->sceneName = std::string(name);
    if (indexOf(name) < 0) {
        log().write("Scene '" + std::string(name) + "' is not registered");
        return load;
    }
    async_ = load;
    asyncScene_.reset();
    return load;
}

std::unique_ptr<Scene> SceneManager::build(int buildIndex) {
    auto scene = std::make_unique<Scene>(registry_[buildIndex].name, buildIndex, engine_);
    // A copy: a builder may register scenes and move the registry.
    SceneBuilder builder = registry_[buildIndex].build;
    builder(*scene);
    return scene;
}

// A scene shows with its pictures whole: those it shows once awake are waited for here.
void SceneManager::swapIn(std::unique_ptr<Scene> next) {
    if (active_) active_->teardown();
    active_ = std::move(next);
    active_->activate();
    engine_.resources().releaseUnused();
    prepareShown(*active_, engine_.resources());
    engine_.resources().settle(true);
    engine_.sceneChanged();
}

void SceneManager::activateNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= count()) {
        log().write("Scene index " + std::to_string(buildIndex) + " is not registered");
        return;
    }
    swapIn(build(buildIndex));
}

void SceneManager::applyPending() {
    if (pendingIndex_ >= 0) {
        int index = std::exchange(pendingIndex_, -1);
        async_.reset();
        asyncScene_.reset();
        activateNow(index);
        return;
    }
    if (!async_) return;
    // The scene is built on the first safe point after the request; until activation is allowed
    // it waits, fully built but dormant, at 0.9.
    if (!asyncScene_) {
        asyncScene_ = build(indexOf(async_->sceneName));
        prepareShown(*asyncScene_, engine_.resources()); // decoded during the loader's wait
        async_->progress = 0.9f;
        return;
    }
    if (async_->allowSceneActivation) {
        auto load = std::exchange(async_, nullptr);
        swapIn(std::move(asyncScene_));
        load->progress = 1;
        load->isDone = true;
    }
}

} // namespace engine
