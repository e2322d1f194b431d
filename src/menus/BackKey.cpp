#include "menus/BackKey.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Scene.h"

namespace {

// A route names what the player sees; one that names nothing is a fault of the table, found when
// the scene is built.
engine::Button& buttonOn(const engine::GameObject* object, std::string_view what) {
    engine::Button* button = object ? object->getComponent<engine::Button>() : nullptr;
    if (!button) throw engine::UnknownName("back route: no button " + std::string(what));
    return *button;
}

engine::GameObject& objectAt(engine::Scene& scene, std::string_view name) {
    if (engine::GameObject* object = scene.find(name)) return *object;
    throw engine::UnknownName("back route: no panel " + std::string(name) + " in " + scene.name());
}

// A button still scaled to nothing has not grown in yet, so no finger could press it; whether it
// is shown and taking taps, its click checks itself.
bool grownIn(const engine::Button& button) {
    const engine::Vec3 scale = button.gameObject().lossyScale();
    return scale.x != 0 && scale.y != 0;
}

} // namespace

BackKey& BackKey::wire(engine::GameObject& holder, std::span<const Exit> exits, std::string_view wayBack) {
    auto& key = holder.addComponent<BackKey>();
    engine::Scene& scene = *holder.scene();
    for (const Exit& exit : exits) {
        engine::GameObject& panel = objectAt(scene, exit.panel);
        engine::Button* close = nullptr;
        if (!exit.button.empty())
            close = &buttonOn(panel.find(exit.button), std::string(exit.panel) + "/" + std::string(exit.button));
        key.panels.push_back({&panel, close});
    }
    if (!wayBack.empty()) key.wayBack = &buttonOn(&objectAt(scene, wayBack), wayBack);
    return key;
}

// A full-screen ad lies over the game in the kept layer, which updates after the game.
bool BackKey::takeForGame(engine::Engine& engine) {
    return !engine::Input::hitTest(engine.persistentScene(), {0, 0}) && engine.input().takeBack();
}

void BackKey::update() {
    if (!takeForGame(engine())) return;
    if (engine::Button* button = target()) button->click();
}

engine::Button* BackKey::target() const {
    for (const Route& route : panels)
        if (route.panel && route.panel->activeInHierarchy()) {
            engine::Button* close = route.button.get();
            return close && grownIn(*close) ? close : nullptr;
        }
    engine::Button* back = wayBack.get();
    return back && grownIn(*back) ? back : nullptr;
}
