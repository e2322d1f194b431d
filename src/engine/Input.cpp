/*
 * Turns queued pointer and back events into handler calls. Dispatch takes events off the queue and
 * route finds the touched object across the scenes. A press fixes separate targets for press, drag
 * and click, and later moves and the release use those targets, wherever the finger is by then.
 * The targets are held as Refs and read again at each delivery.
 */
#include "engine/Input.h"

#include "engine/Graphic.h"
#include "engine/Scene.h"

namespace engine {

namespace {

bool catchesTouches(const GameObject& object) {
    for (auto& c : object.components())
        if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget && g->enabled()) return true;
    return false;
}

void hitTestTree(GameObject& object, Vec2 point, GameObject*& topmost) {
    // An inactive object hides its whole subtree from touches.
    if (!object.activeSelf()) return;
    // Parents are tested before children and earlier siblings before later ones, so the last hit
    // wins. Children are tested even when the point misses their parent.
    if (catchesTouches(object) && object.containsWorldPoint(point)) topmost = &object;
    for (int i = 0; i < object.childCount(); ++i) hitTestTree(*object.child(i), point, topmost);
}

// The first object from the touched one upward with a component of the handler kind.
template <class H>
GameObject* handlerAbove(GameObject* object) {
    for (; object; object = object->parent())
        for (auto& c : object->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return object;
    return nullptr;
}

template <class H, class F>
void deliver(GameObject* object, F&& call) {
    if (!object || !object->activeInHierarchy()) return;
    // Indexed, with the size read each time, because a handler may add components and so
    // invalidate iterators.
    for (std::size_t i = 0; i < object->components().size(); ++i) {
        auto* c = object->components()[i].get();
        if (auto* h = dynamic_cast<H*>(c); h && c->isActiveAndEnabled()) call(*h);
    }
}

bool isOrUnder(GameObject* object, GameObject* ancestor) {
    for (; object; object = object->parent())
        if (object == ancestor) return true;
    return false;
}

} // namespace

GameObject* Input::hitTest(const Scene& scene, Vec2 canvasPoint) {
    GameObject* topmost = nullptr;
    for (auto& root : scene.roots()) hitTestTree(*root, canvasPoint, topmost);
    return topmost;
}

void Input::cancelClick() { clickTarget_ = nullptr; }

void Input::dispatch(std::initializer_list<Scene*> scenes) {
    wentDown_ = wentUp_ = backPressed_ = false;
    while (!queue_.empty()) {
        Event event = queue_.front();
        queue_.pop_front();
        route(scenes, event);
        // Queued Down, Move, Up takes two frames: the first routes Down, the second Move and Up.
        if (event.kind != EventKind::Move) break; // one press or release a frame
    }
}

void Input::route(std::initializer_list<Scene*> scenes, const Event& event) {
    auto hitAll = [&](Vec2 point) {
        GameObject* topmost = nullptr;
        for (Scene* scene : scenes)
            if (scene)
                if (GameObject* hit = hitTest(*scene, point)) topmost = hit;
        // A hit in a later scene beats any hit in an earlier one.
        return topmost;
    };
    // The delta needs the old position_, so it is taken before the cases update it: from (10, 0)
    // to (14, 3) gives (4, 3).
    PointerEvent pointer{event.position, pressPosition_, event.position - position_};
    switch (event.kind) {
    case EventKind::Back:
        backPressed_ = true;
        return;
    case EventKind::Down: {
        held_ = wentDown_ = true;
        position_ = pressPosition_ = event.position;
        pointer = {event.position, event.position, {}};
        GameObject* hit = hitAll(event.position);
        // Each search climbs on its own, so a click can go to a button while drags go to a list
        // around it.
        downTarget_ = handlerAbove<PointerDownHandler>(hit);
        dragTarget_ = handlerAbove<DragHandler>(hit);
        clickTarget_ = handlerAbove<PointerClickHandler>(hit);
        deliver<PointerDownHandler>(downTarget_.get(), [&](auto& h) { h.onPointerDown(pointer); });
        return;
    }
    case EventKind::Move:
        position_ = event.position;
        if (held_) deliver<DragHandler>(dragTarget_.get(), [&](auto& h) { h.onDrag(pointer); });
        return;
    case EventKind::Up: {
        position_ = event.position;
        if (!held_) return;
        held_ = false;
        wentUp_ = true;
        deliver<PointerUpHandler>(downTarget_.get(), [&](auto& h) { h.onPointerUp(pointer); });
        GameObject* hit = hitAll(event.position);
        // Read after the release handlers, so a cancelClick made there still counts. Lifting over
        // a child of the click target is a click too.
        if (GameObject* click = clickTarget_.get(); click && isOrUnder(hit, click))
            deliver<PointerClickHandler>(click, [&](auto& h) { h.onPointerClick(pointer); });
        downTarget_ = dragTarget_ = clickTarget_ = nullptr;
        return;
    }
    }
}

} // namespace engine
