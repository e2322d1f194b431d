/*
 * Animates the position, scale, rotation, fill and colour of scene objects, singly or chained in
 * sequences. New tweens and sequences go into pending lists; update moves them to the active ones,
 * advances tweens and then sequences, and erases the dead. Handles look their state up by id at
 * each use, since the lists may move it, and their setters do nothing once it is gone. A tween
 * reads its start value when it starts, not when it is made, and then takes its channels from
 * tweens already started on the same object.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/PathCurve.h"
#include "engine/Scene.h"

namespace engine {

namespace {

// Up to four values make a property: x, y, z of a vector, or r, g, b, a of a colour.
using Values = std::array<float, 4>;
constexpr std::uint8_t kX = 1, kY = 2, kZ = 4, kXY = kX | kY, kXYZ = kX | kY | kZ, kAlpha = 8, kRGBA = 15;

enum class Property : std::uint8_t { WorldPosition, LocalPosition, Path, Scale, Rotation, Fill, Color };

// Channels a newer tween takes over; local and world position are the same three channels.
enum Channel : std::uint8_t {
    kPositionX = 1, kPositionY = 2, kPositionZ = 4, kScale = 8, kRotation = 16, kFill = 32, kColor = 64,
};

// Position has a channel for each axis, so different tweens can drive x and y: index 1 gives
// kPositionX << 1 = 2, which is kPositionY. The other properties are one channel each, so an alpha
// tween takes the whole colour from an earlier one.
std::uint8_t channelOf(Property property, int index) {
    switch (property) {
    case Property::WorldPosition:
    case Property::LocalPosition:
    case Property::Path: return static_cast<std::uint8_t>(kPositionX << index);
    case Property::Scale: return kScale;
    case Property::Rotation: return kRotation;
    case Property::Fill: return kFill;
    case Property::Color: return kColor;
    }
    return 0;
}

Vec3 toVec3(const Values& v) { return {v[0], v[1], v[2]}; }
Values fromVec3(Vec3 v) { return {v.x, v.y, v.z, 0}; }

} // namespace

struct TweenState {
    TweenId id = 0;
    Property property = Property::WorldPosition;
    std::uint8_t values = 0;   // which of the property's values this tween drives
    std::uint8_t channels = 0; // the channels it still writes; newer tweens take them away
    Ref<GameObject> object;
    Ref<Graphic> graphic; // fill and colour
    Values from{}, to{};
    PathCurve curve;
    float duration = 0; // a speed until the start, when speed-based
    float delay = 0;
    double elapsed = 0;
    int createdFrame = 0;
    Ease ease = Ease::OutQuad;
    bool speedBased = false;
    bool snapping = false;
    bool realTime = false;
    bool started = false;
    bool paused = false;
    bool dead = false;
    bool completed = false; // reached its end value, rather than being killed or dropped
    bool held = false;      // a sequence's step: the sequence advances it and keeps it listed
    // Tells a tween made without an owner from one whose owner is gone, as the reference is empty
    // in both cases.
    bool hasOwner = false;
    Ref<Component> owner;
    std::function<void()> onComplete;
};

// A step is a tween, a wait (no tween, no action) or an action.
struct SequenceStep {
    TweenId tween = 0;
    float interval = 0;
    std::function<void()> action;
};

struct SequenceState {
    TweenId id = 0;
    std::vector<SequenceStep> steps;
    std::size_t next = 0; // the step under way
    double waited = 0;    // into the current wait
    int createdFrame = 0;
    bool paused = false;
    bool dead = false;
    bool hasOwner = false;
    Ref<Component> owner;
};

namespace {

// Only fill and colour tweens are given a graphic; for the others an empty reference must not
// count as a lost target.
bool targetAlive(const TweenState& s) {
    bool usesGraphic = s.property == Property::Fill || s.property == Property::Color;
    return s.object && (!usesGraphic || s.graphic);
}

bool running(const TweenState& s) { return !s.dead && targetAlive(s); }

Values read(const TweenState& s) {
    GameObject& o = *s.object;
    switch (s.property) {
    case Property::WorldPosition:
    case Property::Path: return fromVec3(o.position());
    case Property::LocalPosition: return fromVec3(o.localPosition);
    case Property::Scale: return fromVec3(o.localScale);
    case Property::Rotation: return {o.localRotation};
    case Property::Fill: return {static_cast<const Image&>(*s.graphic).fillAmount};
    case Property::Color: {
        Color c = s.graphic->color;
        return {c.r, c.g, c.b, c.a};
    }
    }
    return {};
}

void store(const TweenState& s, const Values& v) {
    GameObject& o = *s.object;
    switch (s.property) {
    case Property::WorldPosition:
    case Property::Path: o.setPosition(toVec3(v)); break;
    case Property::LocalPosition: o.localPosition = toVec3(v); break;
    case Property::Scale: o.localScale = toVec3(v); break;
    case Property::Rotation: o.localRotation = v[0]; break;
    case Property::Fill: static_cast<Image&>(*s.graphic).fillAmount = v[0]; break;
    case Property::Color: s.graphic->color = {v[0], v[1], v[2], v[3]}; break;
    }
}

std::uint8_t channelsOf(const TweenState& s) {
    std::uint8_t channels = 0;
    for (int i = 0; i < 4; ++i)
        if (s.values & (1 << i)) channels |= channelOf(s.property, i);
    return channels;
}

// Writes the values this tween drives on the channels it still holds, keeping the others.
void write(const TweenState& s, const Values& target) {
    // A tween that has lost all its channels writes nothing, yet it still runs to its end and
    // calls onComplete.
    if (!s.channels) return;
    // Starting from the current values, whatever this tween does not drive is stored back as it
    // was: moveX leaves y and z alone.
    Values v = read(s);
    for (int i = 0; i < 4; ++i)
        if ((s.values & (1 << i)) && (s.channels & channelOf(s.property, i)))
            v[i] = s.snapping ? std::round(target[i]) : target[i];
    store(s, v);
}

// How far the tween has to go, over the values it drives. A move by 3 in x and 4 in y gives 5,
// which at a speed of 2.5 takes 2 seconds.
float distance(const TweenState& s) {
    if (s.property == Property::Path) return s.curve.length();
    float squares = 0;
    for (int i = 0; i < 4; ++i)
        if (s.values & (1 << i)) squares += (s.to[i] - s.from[i]) * (s.to[i] - s.from[i]);
    return std::sqrt(squares);
}

TweenState make(GameObject& object, Property property, std::uint8_t values, Values to, float duration) {
    TweenState s;
    s.object = &object;
    s.property = property;
    s.values = values;
    s.to = to;
    s.duration = duration;
    return s;
}

TweenState make(Graphic& graphic, Property property, std::uint8_t values, Values to, float duration) {
    TweenState s = make(graphic.gameObject(), property, values, to, duration);
    s.graphic = &graphic;
    return s;
}

// Binary search, which needs the list sorted by id. It is, because ids rise, new states are
// appended, pending ones join the active list in order and erase_if keeps that order. Null when
// the id is not listed.
template <class List>
auto findIn(List& list, TweenId id) -> decltype(&*list.begin()) {
    auto it = std::lower_bound(list.begin(), list.end(), id, [](const auto& s, TweenId key) { return s.id < key; });
    return it != list.end() && it->id == id ? &*it : nullptr;
}

} // namespace

TweenState* Tween::state() const { return tweens_->find(id_); }

Tween Tween::ease(Ease ease) const {
    if (auto* s = state()) s->ease = ease;
    return *this;
}

Tween Tween::delay(float seconds) const {
    if (auto* s = state()) s->delay = seconds;
    return *this;
}

// Makes the duration count as a speed in units per second. The flag is read once, in start, so
// setting it later changes nothing.
Tween Tween::speedBased() const {
    if (auto* s = state()) s->speedBased = true;
    return *this;
}

Tween Tween::snapping() const {
    if (auto* s = state()) s->snapping = true;
    return *this;
}

Tween Tween::realTime() const {
    if (auto* s = state()) s->realTime = true;
    return *this;
}

Tween Tween::onComplete(std::function<void()> action) const {
    if (auto* s = state()) s->onComplete = std::move(action);
    return *this;
}

Tween Tween::owner(Component& owner) const {
    if (auto* s = state()) {
        s->hasOwner = true;
        s->owner = &owner;
    }
    return *this;
}

SequenceState* Sequence::state() const { return tweens_->findSequence(id_); }

Sequence Sequence::then(Tween tween) const {
    auto* s = state();
    auto* step = tweens_->find(tween.id());
    // A tween that has started or is no longer listed is not added. Once held, it is skipped by
    // update's own pass over the tweens and moves only when the sequence reaches it.
    if (s && step && !step->started) {
        step->held = true;
        s->steps.push_back({tween.id(), 0, nullptr});
    }
    return *this;
}

Sequence Sequence::interval(float seconds) const {
    if (auto* s = state()) s->steps.push_back({0, seconds, nullptr});
    return *this;
}

Sequence Sequence::call(std::function<void()> action) const {
    if (auto* s = state()) s->steps.push_back({0, 0, std::move(action)});
    return *this;
}

Sequence Sequence::owner(Component& owner) const {
    if (auto* s = state()) {
        s->hasOwner = true;
        s->owner = &owner;
    }
    return *this;
}

Tweens::Tweens(const Time& time) : time_(time) {}

Tweens::~Tweens() = default;

Tween Tweens::move(GameObject& object, Vec3 to, float duration) {
    return add(make(object, Property::WorldPosition, kXYZ, fromVec3(to), duration));
}

Tween Tweens::moveX(GameObject& object, float to, float duration) {
    return add(make(object, Property::WorldPosition, kX, {to, 0, 0, 0}, duration));
}

Tween Tweens::moveY(GameObject& object, float to, float duration) {
    return add(make(object, Property::WorldPosition, kY, {0, to, 0, 0}, duration));
}

Tween Tweens::moveLocal(GameObject& object, Vec3 to, float duration) {
    return add(make(object, Property::LocalPosition, kXYZ, fromVec3(to), duration));
}

Tween Tweens::moveLocalX(GameObject& object, float to, float duration) {
    return add(make(object, Property::LocalPosition, kX, {to, 0, 0, 0}, duration));
}

Tween Tweens::moveLocalY(GameObject& object, float to, float duration) {
    return add(make(object, Property::LocalPosition, kY, {0, to, 0, 0}, duration));
}

Tween Tweens::anchoredPosition(GameObject& object, Vec2 to, float duration) {
    return add(make(object, Property::LocalPosition, kXY, {to.x, to.y, 0, 0}, duration));
}

Tween Tweens::anchoredY(GameObject& object, float to, float duration) {
    return add(make(object, Property::LocalPosition, kY, {0, to, 0, 0}, duration));
}

Tween Tweens::path(GameObject& object, std::vector<Vec3> points, float duration) {
    // The end value stays empty here; start fills it in from the curve, after giving the curve the
    // object's position at that moment.
    TweenState s = make(object, Property::Path, kXYZ, {}, duration);
    s.curve = PathCurve(points);
    return add(std::move(s));
}

Tween Tweens::path(GameObject& object, std::string_view pathName, float duration) {
    auto found = object.scene()->paths.find(pathName);
    if (found == object.scene()->paths.end()) {
        log().write("Tween: scene '" + object.scene()->name() + "' has no path '" + std::string(pathName) + "'");
        return path(object, std::vector<Vec3>{}, duration);
    }
    return path(object, found->second, duration);
}

Tween Tweens::scale(GameObject& object, Vec3 to, float duration) {
    return add(make(object, Property::Scale, kXYZ, fromVec3(to), duration));
}

Tween Tweens::scale(GameObject& object, float to, float duration) { return scale(object, Vec3{to, to, to}, duration); }

Tween Tweens::rotateZ(GameObject& object, float degrees, float duration) {
    return add(make(object, Property::Rotation, kX, {degrees}, duration));
}

Tween Tweens::fill(Image& image, float amount, float duration) {
    return add(make(image, Property::Fill, kX, {amount}, duration));
}

Tween Tweens::color(Graphic& graphic, Color to, float duration) {
    return add(make(graphic, Property::Color, kRGBA, {to.r, to.g, to.b, to.a}, duration));
}

// The three zeros are never written: the values mask holds just alpha, so red, green and blue are
// read and stored back.
Tween Tweens::alpha(Graphic& graphic, float to, float duration) {
    return add(make(graphic, Property::Color, kAlpha, {0, 0, 0, to}, duration));
}

Sequence Tweens::sequence() {
    SequenceState state;
    state.id = nextId_++;
    state.createdFrame = time_.frameCount;
    pendingSequences_.push_back(std::move(state));
    return Sequence(*this, pendingSequences_.back().id);
}

// A new tween waits in pending_ because update may be walking active_ when a callback makes one,
// and adding there could move the states under it. The frame stamp puts off its first advance to a
// later frame.
Tween Tweens::add(TweenState state) {
    state.id = nextId_++;
    state.createdFrame = time_.frameCount;
    pending_.push_back(std::move(state));
    return Tween(*this, pending_.back().id);
}

TweenState* Tweens::find(TweenId id) {
    if (auto* s = findIn(pending_, id)) return s;
    return findIn(active_, id);
}

SequenceState* Tweens::findSequence(TweenId id) {
    if (auto* s = findIn(pendingSequences_, id)) return s;
    return findIn(sequences_, id);
}

// Tweens and sequences draw ids from one counter, so an id finds at most one of them. A sequence
// ends the same way whether or not complete is set: its remaining steps stop where they are.
void Tweens::kill(TweenId id, bool complete) {
    if (auto* sequence = findSequence(id)) return end(*sequence);
    TweenState* s = find(id);
    if (!s || s->dead) return;
    if (!complete || !targetAlive(*s)) {
        s->dead = true;
        return;
    }
    // Completing a tween that is still waiting starts it first: start sets its channels, without
    // which finish would write nothing, and a path's end value.
    if (!s->started) start(*s);
    finish(*s);
}

bool Tweens::isActive(TweenId id) const {
    for (auto* list : {&sequences_, &pendingSequences_})
        if (auto* sequence = findIn(*list, id)) return !sequence->dead;
    const TweenState* s = findIn(pending_, id);
    if (!s) s = findIn(active_, id);
    return s && running(*s);
}

// Marks without completing: no end value is written and no onComplete runs. A sequence that
// reaches a step killed here ends there.
void Tweens::killAll(const GameObject& object) {
    for (auto* list : {&active_, &pending_})
        for (auto& s : *list)
            if (s.object.is(&object)) s.dead = true;
}

void Tweens::pauseAll() { setPaused(true); }

void Tweens::resumeAll() { setPaused(false); }

// Touches just what exists now; a tween made afterwards runs even while the others are paused.
void Tweens::setPaused(bool paused) {
    for (auto* list : {&active_, &pending_})
        for (auto& s : *list) s.paused = paused;
    for (auto* list : {&sequences_, &pendingSequences_})
        for (auto& s : *list) s.paused = paused;
}

std::size_t Tweens::count() const {
    return static_cast<std::size_t>(std::count_if(active_.begin(), active_.end(), running) +
                                    std::count_if(pending_.begin(), pending_.end(), running));
}

void Tweens::update() {
    for (auto& s : pending_) active_.push_back(std::move(s));
    pending_.clear();
    for (auto& s : pendingSequences_) sequences_.push_back(std::move(s));
    pendingSequences_.clear();
    for (auto& s : active_) advance(s);
    for (auto& s : sequences_) advance(s);
    // Erased last, so a step that its sequence has just let go of leaves in this same update, and
    // no state shifts while the loops above are walking the lists.
    std::erase_if(active_, [](const TweenState& s) { return s.dead && !s.held; });
    std::erase_if(sequences_, [](const SequenceState& s) { return s.dead; });
}

void Tweens::advance(TweenState& s) {
    if (s.held || s.dead || s.paused || s.createdFrame == time_.frameCount) return;
    run(s, s.realTime ? time_.unscaledDeltaTime : time_.deltaTime);
}

// Moves a tween on by the given seconds; returns the time left over past its end once it has
// ended, or a negative number while it runs.
double Tweens::run(TweenState& s, double seconds) {
    if (!targetAlive(s)) {
        s.dead = true;
        return 0;
    }
    s.elapsed += seconds;
    if (!s.started) {
        if (s.elapsed < s.delay) return -1;
        start(s);
    }
    // The delay is part of elapsed: with delay 0.5, duration 1 and elapsed 1.7, run is 1.2, which
    // leaves 0.2 seconds for the next step of a sequence.
    double run = s.elapsed - s.delay;
    // A tween of duration 0 ends here, before the division below.
    if (run >= s.duration) {
        finish(s);
        return run - s.duration;
    }
    float eased = applyEase(s.ease, static_cast<float>(run / s.duration));
    if (s.property == Property::Path) {
        write(s, fromVec3(s.curve.at(eased)));
        return -1;
    }
    Values v;
    for (int i = 0; i < 4; ++i) v[i] = lerp(s.from[i], s.to[i], eased);
    write(s, v);
    return -1;
}

void Tweens::advance(SequenceState& q) {
    if (q.dead || q.paused || q.createdFrame == time_.frameCount) return;
    // A sequence runs its steps on scaled time, even a tween marked realTime.
    double seconds = time_.deltaTime;
    // Several steps can pass in one frame, each getting the time the one before left over. A wait
    // of 0.5 that stands at 0.45 and gets 0.1 passes on 0.05.
    while (q.next < q.steps.size()) {
        SequenceStep& step = q.steps[q.next];
        if (const TweenId id = step.tween) {
            // Found again after running: its callback may have made tweens. Held, so still listed.
            if (!find(id)->dead) {
                double left = run(*find(id), seconds);
                if (left < 0) return;
                seconds = left;
            }
            TweenState& s = *find(id);
            s.held = false;
            // A step that was killed uncompleted, or whose target is gone, ends the whole
            // sequence, so the steps after it do not run.
            if (!s.completed) return end(q);
        } else if (step.action) {
            // Moved out first: the action may add steps, tweens and sequences, or kill this one.
            auto action = std::move(step.action);
            action();
            if (q.dead) return;
        } else {
            q.waited += seconds;
            if (q.waited < step.interval) return;
            seconds = q.waited - step.interval;
            q.waited = 0;
        }
        ++q.next;
        // The owner is looked at between steps, so a tween under way when the owner goes still
        // runs to its end.
        if (q.hasOwner && !q.owner) return end(q);
    }
    q.dead = true;
}

void Tweens::end(SequenceState& q) {
    // Steps before next are done already. The rest are let go as well as killed, since update
    // keeps a held tween listed even when it is dead.
    for (std::size_t i = q.next; i < q.steps.size(); ++i) {
        if (!q.steps[i].tween) continue;
        TweenState& s = *find(q.steps[i].tween);
        s.held = false;
        s.dead = true;
    }
    q.dead = true;
}

// The order matters: the start value first, then the curve that begins at it, then the distance
// that turns a speed into a duration, which needs both ends.
void Tweens::start(TweenState& s) {
    s.started = true;
    s.from = read(s);
    if (s.property == Property::Path) {
        s.curve.startAt(toVec3(s.from));
        s.to = fromVec3(s.curve.end());
    }
    if (s.speedBased) {
        float speed = s.duration;
        // A speed of 0 or less gives duration 0, so the tween goes straight to its end.
        s.duration = speed > 0 ? distance(s) / speed : 0;
    }
    takeOver(s);
}

// The latest to start wins, channel by channel. If a move holds x, y and z (7) and a moveX starts
// (1), the move keeps 7 & ~1 = 6 and goes on with y and z. Tweens not yet started are passed over,
// as they claim their channels when they start.
void Tweens::takeOver(TweenState& s) {
    s.channels = channelsOf(s);
    GameObject* object = s.object.get();
    for (auto& other : active_)
        if (&other != &s && other.started && other.object.get() == object) other.channels &= ~s.channels;
}

// Writes the end value itself rather than an eased one, on the channels still held and rounded
// when snapping. If the owner is gone the value is still written, but the callback is skipped.
void Tweens::finish(TweenState& s) {
    write(s, s.to);
    s.dead = true;
    s.completed = true;
    if (s.hasOwner && !s.owner) return;
    // Moved out first: the callback may make tweens, and this state may sit in pending_.
    if (auto action = std::move(s.onComplete)) action();
}

} // namespace engine
