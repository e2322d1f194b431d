#include "menus/BackKey.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Scene.h"

namespace {

engine::Button* buttonAt(const engine::GameObject* under, std::string_view path) {
    if (!under || path.empty()) return nullptr;
    const engine::GameObject* object = under->find(path);
    return object ? object->getComponent<engine::Button>() : nullptr;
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
    for (const Exit& exit : exits)
        if (engine::GameObject* panel = scene.find(exit.panel)) key.panels.push_back({panel, buttonAt(panel, exit.button)});
    if (!wayBack.empty())
        if (engine::GameObject* back = scene.find(wayBack)) key.wayBack = back->getComponent<engine::Button>();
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
