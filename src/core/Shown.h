#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace scene_objects {

// Shows or hides a scene object; an object the scene leaves out skips the step.
inline void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.get()) o->setActive(shown);
}

// The object carrying a component (an image, a text) the scene may leave out.
template <class T>
void setShown(const engine::Ref<T>& component, bool shown) {
    if (auto* c = component.get()) c->gameObject().setActive(shown);
}

} // namespace scene_objects
