#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Time.h"

namespace engine {

class Component;
class GameObject;
class Graphic;
class Image;
class Tweens;
struct SequenceState;
struct TweenState;

using TweenId = std::uint64_t; // 0 is never a tween

// Sets the options of a tween as it is made, before it starts:
//
//   tweens.scale(badge, 1.2f, 0.3f).ease(Ease::OutBack).delay(0.1f).onComplete([this] { ... });
//
// Without ease() a tween eases with OutQuad. A handle whose tween has ended changes nothing.
class Tween {
public:
    Tween ease(Ease ease) const;
    Tween delay(float seconds) const;
    // The duration given was a speed in units per second; the duration follows from the distance
    // to cover when the tween starts.
    Tween speedBased() const;
    // Rounds every value written to whole units.
    Tween snapping() const;
    // Advances on real time, so it runs at normal speed in slow motion or while the game is paused.
    Tween realTime() const;
    Tween onComplete(std::function<void()> action) const;
    // The completion callback is dropped if this component is destroyed first.
    Tween owner(Component& owner) const;
    TweenId id() const { return id_; }

private:
    friend class Tweens;
    Tween(Tweens& tweens, TweenId id) : tweens_(&tweens), id_(id) {}
    TweenState* state() const;

    Tweens* tweens_;
    TweenId id_;
};

// Steps that run one after another, so a chained movement reads in the order it plays:
//
//   tweens.sequence()
//       .then(tweens.scale(panel, 0.5f, 0.3f).ease(Ease::OutBack))
//       .call([this] { sound->play(); })
//       .interval(0.2f)
//       .then(tweens.moveLocal(panel, top, 0.3f))
//       .owner(*this);
//
// A step starts in the frame the step before ends, with the time that step overran its end, so
// the steps add up to exactly their durations. A tween given to then() waits unstarted until its
// step comes; it then starts from the value it finds and takes its channels over as any tween
// does. Steps run on the game's scaled clock. A tween step that ends without completing (killed,
// or its object gone) ends the sequence, as a completion callback that never runs would.
class Sequence {
public:
    Sequence then(Tween tween) const;
    Sequence interval(float seconds) const;
    Sequence call(std::function<void()> action) const;
    // No further step starts once this component is destroyed.
    Sequence owner(Component& owner) const;
    TweenId id() const { return id_; }

private:
    friend class Tweens;
    Sequence(Tweens& tweens, TweenId id) : tweens_(&tweens), id_(id) {}
    SequenceState* state() const;

    Tweens* tweens_;
    TweenId id_;
};

// Every running tween. A tween starts from the value its property has once its delay is over and
// writes that property every frame until it lands exactly on the end value and completes.
//
// Each property is made of channels (position x, y and z, scale, rotation, fill, colour with its
// alpha). A tween that starts takes its channels over from older tweens of the same object: they
// stop writing them but keep their clocks, so their completion callbacks still run on time.
//
// A tween made during a frame first advances in the next one. A tween whose object is destroyed
// is dropped without completing. Callbacks may make and kill tweens freely.
class Tweens {
public:
    explicit Tweens(const Time& time);
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // Positions: world space, or the local position under the parent.
    Tween move(GameObject& object, Vec3 to, float duration);
    Tween moveX(GameObject& object, float to, float duration);
    Tween moveY(GameObject& object, float to, float duration);
    Tween moveLocal(GameObject& object, Vec3 to, float duration);
    Tween moveLocalX(GameObject& object, float to, float duration);
    Tween moveLocalY(GameObject& object, float to, float duration);
    // A UI element's anchored position is its local x and y.
    Tween anchoredPosition(GameObject& object, Vec2 to, float duration);
    Tween anchoredY(GameObject& object, float to, float duration);
    // Along a smooth curve from where the object is at the start through each world point, at an
    // even pace over the duration.
    Tween path(GameObject& object, std::vector<Vec3> points, float duration);
    // One of the object's scene's named paths.
    Tween path(GameObject& object, std::string_view pathName, float duration);

    Tween scale(GameObject& object, Vec3 to, float duration);
    Tween scale(GameObject& object, float to, float duration);
    Tween rotateZ(GameObject& object, float degrees, float duration);

    Tween fill(Image& image, float amount, float duration);
    Tween color(Graphic& graphic, Color to, float duration);
    Tween alpha(Graphic& graphic, float to, float duration);

    // An empty sequence to add steps to; like a tween, it first advances in the next frame.
    Sequence sequence();

    // Ends a tween where it is, or (complete) at its end value with its completion callback.
    // A sequence ends where it is, its later steps dropped.
    void kill(TweenId id, bool complete = false);
    bool isActive(TweenId id) const;
    void killAll(const GameObject& object);
    // Holds every tween made so far, delays included; tweens made while paused run.
    void pauseAll();
    void resumeAll();
    std::size_t count() const;

    // Once a frame, after the routines.
    void update();

private:
    friend class Tween;
    friend class Sequence;

    Tween add(TweenState state);
    TweenState* find(TweenId id);
    SequenceState* findSequence(TweenId id);
    void setPaused(bool paused);
    void advance(TweenState& state);
    double run(TweenState& state, double seconds);
    void advance(SequenceState& sequence);
    void end(SequenceState& sequence);
    void start(TweenState& state);
    void takeOver(TweenState& state);
    void finish(TweenState& state);

    const Time& time_;
    // Both in id order. New tweens wait in pending_ until the next update, so a pass over
    // active_ never sees it reallocate, whatever the callbacks do.
    std::vector<TweenState> active_;
    std::vector<TweenState> pending_;
    std::vector<SequenceState> sequences_;
    std::vector<SequenceState> pendingSequences_;
    TweenId nextId_ = 1;
};

} // namespace engine
