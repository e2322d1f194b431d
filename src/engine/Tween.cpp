#include "engine/Tween.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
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

// A Catmull-Rom curve through its points. Each segment gets a share of the way in proportion to
// its length, so a path with short and long legs is walked at an even pace.
class PathCurve {
public:
    PathCurve() = default;
    // The first point is the start, known only once the tween starts.
    explicit PathCurve(const std::vector<Vec3>& waypoints) : points_(waypoints.size() + 1) {
        std::copy(waypoints.begin(), waypoints.end(), points_.begin() + 1);
    }

    void startAt(Vec3 start) {
        points_[0] = start;
        ends_.clear();
        float length = 0;
        for (std::size_t s = 0; s + 1 < points_.size(); ++s) {
            constexpr int kSamples = 16;
            Vec3 previous = points_[s];
            for (int i = 1; i <= kSamples; ++i) {
                Vec3 next = segmentPoint(s, static_cast<float>(i) / kSamples);
                length += (next - previous).length();
                previous = next;
            }
            ends_.push_back(length);
        }
    }

    float length() const { return ends_.empty() ? 0 : ends_.back(); }
    Vec3 end() const { return points_.back(); }

    // Past either end (eases that overshoot), the end segments carry on their curve.
    Vec3 at(float fraction) const {
        if (length() <= 0) return end();
        float distance = fraction * length();
        auto found = std::lower_bound(ends_.begin(), ends_.end(), distance);
        std::size_t s = std::min<std::size_t>(found - ends_.begin(), ends_.size() - 1);
        float from = s == 0 ? 0 : ends_[s - 1];
        float span = ends_[s] - from;
        return span > 0 ? segmentPoint(s, (distance - from) / span) : points_[s + 1];
    }

private:
    Vec3 segmentPoint(std::size_t s, float u) const {
        Vec3 p1 = points_[s], p2 = points_[s + 1];
        // Mirrored neighbours at the ends keep the curve heading straight at its first and last point.
        Vec3 p0 = s > 0 ? points_[s - 1] : p1 * 2 - p2;
        Vec3 p3 = s + 2 < points_.size() ? points_[s + 2] : p2 * 2 - p1;
        Vec3 b = p2 - p0;
        Vec3 c = p0 * 2 - p1 * 5 + p2 * 4 - p3;
        Vec3 d = p1 * 3 - p0 - p2 * 3 + p3;
        return p1 + (b + (c + d * u) * u) * (u * 0.5f);
    }

    std::vector<Vec3> points_;
    std::vector<float> ends_; // distance along the curve at the end of each segment
};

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
    bool hasOwner = false;
    Ref<Component> owner;
    std::function<void()> onComplete;
};

namespace {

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
    if (!s.channels) return;
    Values v = read(s);
    for (int i = 0; i < 4; ++i)
        if ((s.values & (1 << i)) && (s.channels & channelOf(s.property, i)))
            v[i] = s.snapping ? std::round(target[i]) : target[i];
    store(s, v);
}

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

template <class List>
auto findIn(List& list, TweenId id) -> decltype(&*list.begin()) {
    auto it = std::lower_bound(list.begin(), list.end(), id, [](const TweenState& s, TweenId key) { return s.id < key; });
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

Tween Tweens::alpha(Graphic& graphic, float to, float duration) {
    return add(make(graphic, Property::Color, kAlpha, {0, 0, 0, to}, duration));
}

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

void Tweens::kill(TweenId id, bool complete) {
    TweenState* s = find(id);
    if (!s || s->dead) return;
    if (!complete || !targetAlive(*s)) {
        s->dead = true;
        return;
    }
    if (!s->started) start(*s);
    finish(*s);
}

bool Tweens::isActive(TweenId id) const {
    const TweenState* s = findIn(pending_, id);
    if (!s) s = findIn(active_, id);
    return s && running(*s);
}

void Tweens::killAll(const GameObject& object) {
    for (auto* list : {&active_, &pending_})
        for (auto& s : *list)
            if (s.object.is(&object)) s.dead = true;
}

void Tweens::pauseAll() {
    for (auto* list : {&active_, &pending_})
        for (auto& s : *list) s.paused = true;
}

void Tweens::resumeAll() {
    for (auto* list : {&active_, &pending_})
        for (auto& s : *list) s.paused = false;
}

std::size_t Tweens::count() const {
    return static_cast<std::size_t>(std::count_if(active_.begin(), active_.end(), running) +
                                    std::count_if(pending_.begin(), pending_.end(), running));
}

void Tweens::update() {
    for (auto& s : pending_) active_.push_back(std::move(s));
    pending_.clear();
    for (auto& s : active_) advance(s);
    std::erase_if(active_, [](const TweenState& s) { return s.dead; });
}

void Tweens::advance(TweenState& s) {
    if (s.dead || s.paused || s.createdFrame == time_.frameCount) return;
    if (!targetAlive(s)) {
        s.dead = true;
        return;
    }
    s.elapsed += s.realTime ? time_.unscaledDeltaTime : time_.deltaTime;
    if (!s.started) {
        if (s.elapsed < s.delay) return;
        start(s);
    }
    double run = s.elapsed - s.delay;
    if (run >= s.duration) {
        finish(s);
        return;
    }
    float eased = applyEase(s.ease, static_cast<float>(run / s.duration));
    if (s.property == Property::Path) {
        write(s, fromVec3(s.curve.at(eased)));
        return;
    }
    Values v;
    for (int i = 0; i < 4; ++i) v[i] = lerp(s.from[i], s.to[i], eased);
    write(s, v);
}

void Tweens::start(TweenState& s) {
    s.started = true;
    s.from = read(s);
    if (s.property == Property::Path) {
        s.curve.startAt(toVec3(s.from));
        s.to = fromVec3(s.curve.end());
    }
    if (s.speedBased) {
        float speed = s.duration;
        s.duration = speed > 0 ? distance(s) / speed : 0;
    }
    takeOver(s);
}

void Tweens::takeOver(TweenState& s) {
    s.channels = channelsOf(s);
    GameObject* object = s.object.get();
    for (auto& other : active_)
        if (&other != &s && other.started && other.object.get() == object) other.channels &= ~s.channels;
}

void Tweens::finish(TweenState& s) {
    write(s, s.to);
    s.dead = true;
    if (s.hasOwner && !s.owner) return;
    // Moved out first: the callback may make tweens, and this state may sit in pending_.
    if (auto action = std::move(s.onComplete)) action();
}

} // namespace engine
