#include "competition/effects/Fireworks.h"

#include "engine/Engine.h"

namespace {

// A rocket and a firecracker may name one target: the later one hides the first picture of that
// name still shown, not the one the other already hid, so none is left frozen mid-air.
engine::GameObject* firstShown(const engine::Engine& engine, std::string_view name) {
    engine::GameObject* found = nullptr;
    engine.visitObjects([&](engine::GameObject& object) {
        if (!found && object.name() == name && object.activeInHierarchy()) found = &object;
    });
    return found;
}

} // namespace

void FireworkBurnOut::startBurnOut(engine::Component& self, const FireworkTiming& timing) {
    self.engine().routines().start(self, burnOut(self, timing));
}

engine::Routine FireworkBurnOut::burnOut(engine::Component& self, const FireworkTiming& timing) {
    rig = self.gameObject().getComponent<Rigidbody2D>();
    cf = self.gameObject().getComponent<ConstantForce2D>();
    co_await engine::Wait(timing.seconds);
    if (auto* target = firstShown(self.engine(), timing.target)) target->setActive(false);
    if (rig) rig->isKinematic = true;
    if (cf) cf->setEnabled(false);
}
