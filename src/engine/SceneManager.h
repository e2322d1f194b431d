#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Engine;
class Scene;

using SceneBuilder = std::function<void(Scene&)>;

// A scene being loaded in the background. Progress stops at 0.9 while activation is held back;
// once allowed, the scene replaces the current one at the next safe point of a frame.
struct AsyncLoad {
    std::string sceneName;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

// The registry of scenes (build index = order of registration) and the loads between them.
// A load takes effect at the frame's safe point: the old scene is torn down before the new wakes.
class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}
    ~SceneManager();

    int add(std::string name, SceneBuilder build);
    int count() const { return static_cast<int>(registry_.size()); }
    int indexOf(std::string_view name) const;
    const std::string& nameOf(int buildIndex) const { return registry_.at(buildIndex).name; }

    // False, with a log line, when no scene has that name or index.
    bool load(std::string_view name);
    bool load(int buildIndex);
    std::shared_ptr<AsyncLoad> loadAsync(std::string_view name);

    Scene* active() const { return active_.get(); }
    // Builds a registered scene now and makes it active (tests, and the pending load).
    void activateNow(int buildIndex);
    void applyPending();

private:
    struct Entry {
        std::string name;
        SceneBuilder build;
    };
    std::unique_ptr<Scene> build(int buildIndex);
    void swapIn(std::unique_ptr<Scene> next);

    Engine& engine_;
    std::vector<Entry> registry_;
    std::unique_ptr<Scene> active_;
    int pendingIndex_ = -1;
    std::shared_ptr<AsyncLoad> async_;
    std::unique_ptr<Scene> asyncScene_;
};

} // namespace engine
