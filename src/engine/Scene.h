#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

class Engine;

// One loaded scene: its root objects in order and its named paths (for path-following tweens).
class Scene {
public:
    Scene(std::string name, int buildIndex, Engine& engine) : name_(std::move(name)), buildIndex_(buildIndex), engine_(&engine) {}
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    Engine& engine() const { return *engine_; }
    // Components wake only once the scene is live; objects built before stay dormant.
    bool live() const { return live_; }

    GameObject& createObject(std::string name);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // The first object in scene order with that name, or at the end of that path of names.
    GameObject* find(std::string_view nameOrPath) const;

    std::map<std::string, std::vector<Vec3>, std::less<>> paths;

private:
    friend class GameObject;
    friend class Engine;
    friend class SceneManager;

    void activate();
    void teardown();

    std::string name_;
    int buildIndex_;
    Engine* engine_;
    bool live_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// Visits an object and its descendants in scene (drawing) order.
template <class F>
void forEachInTree(GameObject& object, F&& visit) {
    visit(object);
    for (int i = 0; i < object.childCount(); ++i) forEachInTree(*object.child(i), visit);
}

// Visits the active objects of a subtree in scene order, skipping inactive branches.
template <class F>
void forEachActive(GameObject& object, F&& visit) {
    if (!object.activeSelf()) return;
    visit(object);
    for (int i = 0; i < object.childCount(); ++i) forEachActive(*object.child(i), visit);
}

} // namespace engine
