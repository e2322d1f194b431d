#pragma once
#include <span>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "scenes/ui/Kit.h"

// Pieces the title screen, the choice screen and the hub share.
namespace menu_panels {

// A hidden popup: the screen dimmed behind a white card of the given size.
ui::PopUp popUp(engine::GameObject& canvas, std::string name, engine::Vec2 size);
// The privacy panel's heading and words, the same wherever it is asked.
void privacyWords(engine::GameObject& panel);

// A row of white pill links, each running a handler of the screen's controller.
struct Link {
    const char* name;
    const char* handler;
    const char* caption;
    float x;
};
void linkRow(engine::GameObject& canvas, engine::Component& controller, std::span<const Link> links, float y);

} // namespace menu_panels
