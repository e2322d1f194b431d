#pragma once
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Scene;

// An axis-aligned box in canvas units.
struct Box2 {
    Vec2 min, max;
    // Boxes that only touch at an edge do not overlap, so an empty box never does.
    bool overlaps(const Box2& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

// A box in its object's local space (centred on offset). Overlaps with a trigger are reported
// to every enabled component of both objects through onTriggerEnter/Stay/Exit.
class BoxCollider2D final : public Behaviour<BoxCollider2D> {
public:
    static constexpr std::string_view kTypeName = "BoxCollider2D";

    Vec2 size{1, 1};
    Vec2 offset;
    bool isTrigger = false;

    // In canvas units: the bounds of the box's corners under its object's world matrix, so a
    // turned box is covered by a slightly larger upright one.
    Box2 worldBox() const;

    void start() override { begun_ = listening_ = true; }
    void onEnable() override { listening_ = begun_; }
    void onDisable() override { listening_ = false; }
    void onDestroy() override;

private:
    friend class Physics2D;
    // Physics sees the collider, and its object hears triggers, from start() until it is
    // switched off, as fixedUpdate does. An object being deactivated, destroyed or torn down
    // with its scene is switched off before anything can reach it.
    bool begun_ = false;
    bool listening_ = false;
};

// Finds trigger overlaps at each 50 Hz step and turns them into enter, stay and exit against
// the previous step. Exit goes only to a side still alive.
class Physics2D {
public:
    // One fixed step over these scenes; null entries are skipped.
    void step(std::initializer_list<Scene*> scenes);

private:
    friend class BoxCollider2D;

    enum class Phase { Enter, Stay, Exit };
    struct Contact {
        Ref<BoxCollider2D> a, b; // a before b in address order, so a pair matches across steps
    };
    struct Report {
        Phase phase;
        Contact contact;
    };

    void gather(GameObject& object);
    static bool alive(const BoxCollider2D* collider);
    static bool same(const Contact& x, const Contact& y) { return x.a.get() == y.a.get() && x.b.get() == y.b.get(); }
    static bool among(const Contact& contact, const std::vector<Contact>& contacts);
    static void send(Phase phase, const Ref<BoxCollider2D>& self, const Ref<BoxCollider2D>& other);
    // A destroyed collider takes its contacts with it, telling the other sides while it still
    // exists to be passed to them.
    void forget(BoxCollider2D& collider);

    // Kept between steps so a step allocates nothing once they have grown.
    std::vector<BoxCollider2D*> colliders_;
    std::vector<Box2> boxes_;
    std::vector<Contact> previous_, current_;
    std::vector<Report> reports_;
};

} // namespace engine
