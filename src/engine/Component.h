#pragma once
#include <string_view>

#include "engine/Reflection.h"
#include "engine/Ref.h"

namespace engine {

class Engine;
class GameObject;
class BoxCollider2D;

// Behaviour attached to an object. The engine calls the hooks in a fixed order:
// awake once (when the object is first active), onEnable at every activation, start once
// before the first update, update every frame, fixedUpdate and the trigger hooks at 50 Hz,
// onDisable when deactivated, onDestroy when the object goes.
class Component : public Tracked {
public:
    ~Component() override = default;

    virtual std::string_view typeName() const = 0;
    virtual const HandlerTable* handlers() const { return nullptr; }
    virtual const FieldTable* fields() const { return nullptr; }
    // The most derived object, as handler and field tables expect it.
    virtual void* self() { return this; }

    GameObject& gameObject() const { return *owner_; }
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Runs a published handler of this component; false when it has none by that name.
    bool call(std::string_view handlerName, const HandlerArg& arg = {});
    // The published handler by that name; a name that does not resolve is a wiring fault, so it
    // throws UnknownName where the wiring is made instead of doing nothing when it fires.
    const Handler& requireHandler(std::string_view handlerName) const;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(BoxCollider2D&) {}
    virtual void onTriggerStay(BoxCollider2D&) {}
    virtual void onTriggerExit(BoxCollider2D&) {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false; // onEnable ran and onDisable has not
};

// Base of every concrete component: T names itself with kTypeName and may publish
// static handlerTable() and fieldTable().
template <class T>
class Behaviour : public Component {
public:
    std::string_view typeName() const override { return T::kTypeName; }
    void* self() override { return static_cast<T*>(this); }
    const HandlerTable* handlers() const override {
        if constexpr (requires { T::handlerTable(); }) {
            static const HandlerTable table = T::handlerTable();
            return &table;
        } else {
            return nullptr;
        }
    }
    const FieldTable* fields() const override {
        if constexpr (requires { T::fieldTable(); }) {
            static const FieldTable table = T::fieldTable();
            return &table;
        } else {
            return nullptr;
        }
    }
};

} // namespace engine
