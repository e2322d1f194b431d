#pragma once
#include <deque>
#include <functional>
#include <initializer_list>
#include <utility>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class GameObject;
class Scene;

struct PointerEvent {
    Vec2 position;      // canvas point of the finger
    Vec2 pressPosition; // where it went down
    Vec2 delta;         // movement since the last event
};

// Components that take touches implement the matching interface. The press goes to the first
// object, from the touched one upward, that handles it; drags and the release go to the pressed
// one; a click fires when the finger lifts over the object that took the click.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEvent& event) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEvent& event) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEvent& event) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& event) = 0;
};

// One pointer (touch or mouse) and the back key. The platform and the driver queue events;
// the engine routes them at the start of the next frame.
class Input {
public:
    enum class EventKind { Down, Move, Up, Back };

    void pressPointer(Vec2 canvasPoint) { queue({EventKind::Down, canvasPoint}); }
    void movePointer(Vec2 canvasPoint) { queue({EventKind::Move, canvasPoint}); }
    void releasePointer(Vec2 canvasPoint) { queue({EventKind::Up, canvasPoint}); }
    void pressBack() { queue({EventKind::Back, {}}); }
    // Sees each event as it is queued, before the game does: a session recorder.
    void watch(std::function<void(EventKind, Vec2)> watcher) { watcher_ = std::move(watcher); }

    // Polled state of the current frame.
    bool pointerHeld() const { return held_; }
    bool pointerWentDown() const { return wentDown_; }
    bool pointerWentUp() const { return wentUp_; }
    Vec2 pointerPosition() const { return position_; }
    bool backPressed() const { return backPressed_; }
    // The frame's back press for the first who acts on it; later askers see none, so one press
    // closes one thing.
    bool takeBack() { return std::exchange(backPressed_, false); }
    // The press under way no longer ends in a click: what it pressed was dragged instead.
    void cancelClick();

    // The topmost active raycast target under a canvas point, or null.
    static GameObject* hitTest(const Scene& scene, Vec2 canvasPoint);
    // Routes the events queued since the last frame over the given scenes, bottom first. A press
    // or release ends the frame's routing, so a queued tap takes two frames, like a real one.
    void dispatch(std::initializer_list<Scene*> scenes);

private:
    struct Event {
        EventKind kind;
        Vec2 position;
    };
    void queue(Event event) {
        if (watcher_) watcher_(event.kind, event.position);
        queue_.push_back(event);
    }
    void route(std::initializer_list<Scene*> scenes, const Event& event);

    std::deque<Event> queue_;
    bool held_ = false, wentDown_ = false, wentUp_ = false, backPressed_ = false;
    Vec2 position_, pressPosition_;
    Ref<GameObject> downTarget_, dragTarget_, clickTarget_;
    std::function<void(EventKind, Vec2)> watcher_;
};

} // namespace engine
