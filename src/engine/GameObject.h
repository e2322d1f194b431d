#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Scene;

// A node of the scene tree: name, tag, activity, transform, ordered children and components.
// Positions are in canvas units (1080 x 1920 portrait, origin at the centre, y up).
class GameObject : public Tracked {
public:
    GameObject(std::string name, Scene* scene);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    std::string tag;

    // Transform.
    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
    float localRotation = 0; // degrees about z
    Vec2 size;               // width and height of the element's rectangle, centred on its position

    Affine localMatrix() const { return Affine::trs(localPosition, localRotation, localScale); }
    Affine worldMatrix() const;
    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 lossyScale() const;
    Vec2 worldToLocal(Vec2 world) const { return worldMatrix().inverse().apply(world); }
    bool containsWorldPoint(Vec2 world) const;

    // Activity.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    Engine& engine() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* child(int index) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject& addChild(std::string name);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    // Moves this object under another parent (nullptr: to the scene's roots), keeping its world
    // position when asked, as re-parenting in the editor does.
    void setParent(GameObject* parent, bool keepWorldPosition = true);
    // Finds a descendant by name or by a path of names ("Panel/Bar").
    GameObject* find(std::string_view nameOrPath) const;
    std::string path() const;

    // Components.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (auto* t = getComponent<T>()) return t;
        for (auto& c : children_)
            if (includeInactive || c->activeSelf())
                if (auto* t = c->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    Component* findComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Runs the named handler on every component of this object that has it (animation events,
    // messages); returns how many ran.
    int sendMessage(std::string_view handlerName, const HandlerArg& arg = {});

    // Removal happens at the end of the frame.
    void destroy();
    bool destroyPending() const { return destroyPending_; }

private:
    friend class Scene;
    friend class Engine;
    friend class Component;

    void attach(std::unique_ptr<Component> component);
    bool live() const;
    void wake();    // awake and enable components of this active subtree
    void sleep();   // disable components of this subtree (it is leaving the hierarchy's activity)
    void destroyComponents();
    std::vector<std::unique_ptr<GameObject>>& siblings();

    std::string name_;
    Scene* scene_;
    GameObject* parent_ = nullptr;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace engine
