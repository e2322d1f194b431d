/*
 * Reports trigger overlaps between box colliders by comparing the pairs found in this step with
 * those of the step before. A step gathers the listening colliders, works out their bounds once,
 * tests the pairs and lists every exit, enter and stay before a handler runs. previous_ carries
 * contacts from step to step; forget takes a destroyed collider's contacts out of it and sends
 * their exits at once. send checks both sides again as it goes, because handlers can change the
 * scenes.
 */
#include "engine/Physics2D.h"

#include <algorithm>
#include <functional>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

namespace {

// Parents are checked too, since an object owns its children and they go with it.
bool leaving(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (o->destroyPending()) return true;
    return false;
}

} // namespace

Box2 BoxCollider2D::worldBox() const {
    const Affine world = gameObject().worldMatrix();
    const Vec2 half = size * 0.5f;
    const Vec2 corners[] = {world.apply(offset + Vec2{-half.x, -half.y}), world.apply(offset + Vec2{half.x, -half.y}),
                            world.apply(offset + Vec2{-half.x, half.y}), world.apply(offset + Vec2{half.x, half.y})};
    // Starts from a real corner, not zero, so the bounds do not stretch to the origin. A 2 x 2 box
    // turned 45 degrees gets bounds about 2.83 wide.
    Box2 box{corners[0], corners[0]};
    for (Vec2 p : corners) {
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return box;
}

void BoxCollider2D::onDestroy() { engine().physics().forget(*this); }

void Physics2D::step(std::initializer_list<Scene*> scenes) {
    colliders_.clear();
    for (Scene* scene : scenes)
        if (scene)
            for (auto& root : scene->roots()) gather(*root);

    boxes_.clear();
    for (BoxCollider2D* c : colliders_) boxes_.push_back(c->worldBox());

    current_.clear();
    // Contacts are kept per pair of colliders, not of objects: an object with two boxes inside one
    // trigger hears two enters.
    for (std::size_t i = 0; i < colliders_.size(); ++i)
        for (std::size_t j = i + 1; j < colliders_.size(); ++j) {
            BoxCollider2D* a = colliders_[i];
            BoxCollider2D* b = colliders_[j];
            if (!a->isTrigger && !b->isTrigger) continue;
            if (&a->gameObject() == &b->gameObject()) continue; // an object never triggers itself
            if (!boxes_[i].overlaps(boxes_[j])) continue;
            // std::less orders pointers to unrelated objects consistently, which a plain < does
            // not promise.
            if (std::less<>()(b, a)) std::swap(a, b);
            current_.push_back({a, b});
        }

    // Exits first, so moving from one zone into the next reads as leaving, then arriving.
    // A contact with a destroyed side had its exit sent by forget().
    reports_.clear();
    for (const Contact& c : previous_)
        if (c.a && c.b && !among(c, current_)) reports_.push_back({Phase::Exit, c});
    for (const Contact& c : current_)
        if (!among(c, previous_)) reports_.push_back({Phase::Enter, c});
    for (const Contact& c : current_)
        if (among(c, previous_)) reports_.push_back({Phase::Stay, c});
    // Swapped before any handler runs, so a forget() set off by one works on this step's contacts.
    previous_.swap(current_);

    // Handlers may move, deactivate or destroy anything; reports hold checked references.
    for (const Report& r : reports_) {
        send(r.phase, r.contact.a, r.contact.b);
        send(r.phase, r.contact.b, r.contact.a);
    }
}

// An inactive object, or one waiting to be destroyed, is left out with its whole subtree. Its
// contacts then go missing from current_, which is what produces their exits.
void Physics2D::gather(GameObject& object) {
    if (!object.activeSelf() || object.destroyPending()) return;
    for (auto& component : object.components())
        if (auto* collider = dynamic_cast<BoxCollider2D*>(component.get()); collider && collider->listening_)
            colliders_.push_back(collider);
    for (auto& child : object.children()) gather(*child);
}

bool Physics2D::alive(const BoxCollider2D* collider) {
    return collider && collider->listening_ && !leaving(collider->gameObject());
}

bool Physics2D::among(const Contact& contact, const std::vector<Contact>& contacts) {
    return std::any_of(contacts.begin(), contacts.end(), [&](const Contact& c) { return same(c, contact); });
}

void Physics2D::send(Phase phase, const Ref<BoxCollider2D>& self, const Ref<BoxCollider2D>& other) {
    if (!alive(self.get())) return;
    GameObject& object = self->gameObject();
    // By index and re-checked each time: a handler may add components or end either side.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        // The other side need only exist: on an exit it may already be switched off.
        if (!alive(self.get()) || !other) return;
        Component& component = *object.components()[i];
        if (!component.enabled()) continue;
        switch (phase) {
        case Phase::Enter: component.onTriggerEnter(*other); break;
        case Phase::Stay: component.onTriggerStay(*other); break;
        case Phase::Exit: component.onTriggerExit(*other); break;
        }
    }
}

void Physics2D::forget(BoxCollider2D& collider) {
    // Taken out before sending: a handler may end other colliders, which lands here again.
    std::vector<Contact> ending;
    std::erase_if(previous_, [&](const Contact& c) {
        if (!c.a.is(&collider) && !c.b.is(&collider)) return false;
        ending.push_back(c);
        return true;
    });
    for (const Contact& c : ending) {
        // The side that stays is told, with the destroyed collider passed as the other. If that
        // side is leaving as well, send() drops the call.
        if (c.a.is(&collider)) send(Phase::Exit, c.b, c.a);
        else send(Phase::Exit, c.a, c.b);
    }
}

} // namespace engine
