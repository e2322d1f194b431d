/*
 * Keeps the object tree: transforms composed along the parent chain, activation, reparenting and
 * lookup by name or path. A parent owns its children and a scene its roots; siblings() gives the
 * owning list in either case. Activation hooks run only in a live scene with the whole parent
 * chain active: setActive(), attach() and setParent() check this, and wake() and sleep() then walk
 * the subtree. destroy() merely queues the object, and the engine removes it later in the frame.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() = default;

Engine& GameObject::engine() const { return scene_->engine(); }

Affine GameObject::worldMatrix() const {
    Affine m = localMatrix();
    // Each parent multiplies from the left, so a local point passes through the nearest parent
    // first.
    for (auto* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

// The matrix is flat, so depth is summed separately and no parent's scale or rotation affects it:
// z 1 under a parent at z 2 gives 3.
Vec3 GameObject::position() const {
    Affine m = worldMatrix();
    float z = localPosition.z;
    for (auto* p = parent_; p; p = p->parent_) z += p->localPosition.z;
    return {m.tx, m.ty, z};
}

// The inverse of position(): x and y go back through the parent's matrix, z by subtraction.
void GameObject::setPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    Vec2 local = parent_->worldToLocal(world.xy());
    float parentZ = parent_->position().z;
    localPosition = {local.x, local.y, world.z - parentZ};
}

// A plain product along the chain. Rotation is left out, so for a turned child of an unevenly
// scaled parent this is only an approximation.
Vec3 GameObject::lossyScale() const {
    Vec3 s = localScale;
    for (auto* p = parent_; p; p = p->parent_) s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
    return s;
}

bool GameObject::containsWorldPoint(Vec2 world) const {
    Affine m = worldMatrix();
    if (m.a * m.d - m.b * m.c == 0) return false; // squashed flat: it covers nothing
    Vec2 local = m.inverse().apply(world);
    // The box is centred on the object's origin and its edges count as inside: a width of 4 covers
    // local x from -2 to 2.
    return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

bool GameObject::activeInHierarchy() const {
    for (auto* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

bool GameObject::live() const { return scene_ && scene_->live(); }

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    bool parentActive = !parent_ || parent_->activeInHierarchy();
    if (active) {
        // Set before wake(), which gives up at once on an object that is not active.
        activeSelf_ = true;
        if (parentActive && live()) wake();
    } else {
        // The flag is cleared only afterwards, so onDisable hooks still see the object as active.
        // Under an inactive parent just the flag changes, as the subtree is asleep already.
        if (parentActive && live()) sleep();
        activeSelf_ = false;
    }
}

void GameObject::wake() {
    // Components added by a hook are woken by attach() itself; walk by index so they are not
    // visited twice or skipped.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!activeInHierarchy()) return; // a hook switched us off again
        // awake runs once in the component's life, and even when the component is disabled.
        if (!c->awoken_) {
            c->awoken_ = true;
            c->awake();
        }
        // awake may have enabled its own component, and setEnabled() then ran onEnable already;
        // live_ prevents a second run.
        if (c->enabled_ && !c->live_ && activeInHierarchy()) {
            c->live_ = true;
            c->onEnable();
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject* child = children_[i].get();
        if (child->activeSelf_ && activeInHierarchy()) child->wake();
    }
}

void GameObject::sleep() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->live_) {
            c->live_ = false;
            c->onDisable();
        }
        // Done for disabled components too, since setEnabled() leaves their routines running.
        engine().routines().stopAll(*c);
    }
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->activeSelf_) children_[i]->sleep();
}

// The owner is set before any hook, as hooks reach the object and the engine through it. On an
// inactive object the hooks wait for wake().
void GameObject::attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component* c = component.get();
    components_.push_back(std::move(component));
    if (live() && activeInHierarchy()) {
        c->awoken_ = true;
        c->awake();
        if (c->enabled_ && !c->live_ && activeInHierarchy()) {
            c->live_ = true;
            c->onEnable();
        }
    }
}

GameObject* GameObject::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index].get();
}

// The reference survives later growth of the list, which holds pointers. A new child has no
// components yet, so there is nothing to wake.
GameObject& GameObject::addChild(std::string name) {
    children_.push_back(std::make_unique<GameObject>(std::move(name), scene_));
    GameObject& c = *children_.back();
    c.parent_ = this;
    return c;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() { return parent_ ? parent_->children_ : scene_->roots_; }

int GameObject::siblingIndex() const {
    auto& list = const_cast<GameObject*>(this)->siblings();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

// The index is the final position, counted without the object's old slot: moving A to 2 in A, B, C
// gives B, C, A. Values out of range go to the nearest end.
void GameObject::setSiblingIndex(int index) {
    auto& list = siblings();
    int from = siblingIndex();
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from < 0 || from == index) return;
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == parent_) return;
    for (auto* p = parent; p; p = p->parent_)
        if (p == this) return; // never under our own subtree
    bool wasActive = activeInHierarchy();
    auto worldRotationOf = [](const GameObject* o) {
        float r = 0;
        for (; o; o = o->parent_) r += o->localRotation;
        return r;
    };
    // Measured before the move, because all of these depend on the old parent chain.
    Affine world = worldMatrix();
    Vec3 worldScale = lossyScale();
    float worldZ = position().z;
    float worldRotation = worldRotationOf(this);

    auto& from = siblings();
    auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
    // Holds the object while it is in neither list; erasing the slot would otherwise destroy it.
    // siblings() must be asked again after parent_ changes, as it then names the new list.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    parent_ = parent;
    if (parent && parent->scene_ != scene_) {
        forEachInTree(*this, [parent](GameObject& o) { o.scene_ = parent->scene_; });
    }
    siblings().push_back(std::move(self));

    if (keepWorldPosition) {
        setPosition({world.tx, world.ty, worldZ});
        Vec3 parentScale = parent ? parent->lossyScale() : Vec3{1, 1, 1};
        // Under a parent scaled to zero no local scale can restore the old one, so the world scale
        // is kept as it is. Otherwise a world scale of 6 under a parent of 2 becomes 3.
        auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y), divide(worldScale.z, parentScale.z)};
        localRotation = worldRotation - worldRotationOf(parent);
    }

    // Only a change of activity runs hooks; a move between two active parents runs none.
    bool nowActive = activeInHierarchy();
    if (live()) {
        if (wasActive && !nowActive) {
            bool self = activeSelf_;
            activeSelf_ = true;
            sleep();
            activeSelf_ = self;
        } else if (!wasActive && nowActive) {
            wake();
        }
    }
}

// Direct children are tried before deeper ones. The rest of a path is searched the same way, so
// levels may be left out: "a/c" also finds c in a/b/c. If one child of the right name lacks the
// rest, the next is tried. Inactive objects are found too.
GameObject* GameObject::find(std::string_view nameOrPath) const {
    auto slash = nameOrPath.find('/');
    std::string_view head = nameOrPath.substr(0, slash);
    for (auto& c : children_) {
        if (slash == std::string_view::npos) {
            if (c->name_ == head) return c.get();
        } else if (c->name_ == head) {
            if (auto* found = c->find(nameOrPath.substr(slash + 1))) return found;
        }
    }
    // Not here: the name, or a path's first name, may sit deeper.
    for (auto& c : children_)
        if (auto* found = c->find(nameOrPath)) return found;
    return nullptr;
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

Component* GameObject::findComponent(std::string_view typeName) const {
    for (auto& c : components_)
        if (c->typeName() == typeName) return c.get();
    return nullptr;
}

// Disabled components receive the message as well, children do not. Walking by index lets a
// handler attach components, which then get the message too.
int GameObject::sendMessage(std::string_view handlerName, const HandlerArg& arg) {
    int ran = 0;
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->call(handlerName, arg)) ++ran;
    return ran;
}

// Queued once however often it is called; until the engine empties the queue the object stays in
// the tree.
void GameObject::destroy() {
    if (destroyPending_ || !scene_) return;
    destroyPending_ = true;
    engine().pendingDestroy_.push_back(this);
}

// Components that never woke get no onDestroy, and parents go before children. Nothing is freed
// here.
void GameObject::destroyComponents() {
    for (auto& c : components_)
        if (c->awoken_) c->onDestroy();
    for (auto& c : children_) c->destroyComponents();
}

} // namespace engine
