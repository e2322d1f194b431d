/*
 * Owns a scene's root objects, wakes the active ones when the scene goes live and takes them down
 * in stages at its end.
 */
#include "engine/Scene.h"

#include "engine/Engine.h"

namespace engine {

Scene::~Scene() {
    if (live_) teardown();
}

GameObject& Scene::createObject(std::string name) {
    roots_.push_back(std::make_unique<GameObject>(std::move(name), this));
    return *roots_.back();
}

GameObject* Scene::find(std::string_view nameOrPath) const {
    auto slash = nameOrPath.find('/');
    std::string_view head = nameOrPath.substr(0, slash);
    for (auto& root : roots_) {
        if (root->name() == head) {
            if (slash == std::string_view::npos) return root.get();
            // Several roots may share a name, so a dead end under one moves on to the next.
            if (auto* found = root->find(nameOrPath.substr(slash + 1))) return found;
        }
    }
    for (auto& root : roots_)
        if (auto* found = root->find(nameOrPath)) return found;
    return nullptr;
}

void Scene::activate() {
    live_ = true;
    // By index, because a waking component may add roots and make the vector reallocate.
    for (std::size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i]->activeSelf()) roots_[i]->wake();
}

void Scene::teardown() {
    // All active roots go to sleep before the first component is destroyed, and the objects
    // themselves are freed last.
    for (auto& root : roots_)
        if (root->activeSelf()) root->sleep();
    for (auto& root : roots_) root->destroyComponents();
    live_ = false;
    roots_.clear();
}

} // namespace engine
