/*
 * Builds the popup and link row shared by the menu screens.
 */
#include "scenes/MenuPanels.h"

#include "scenes/MenuWidgets.h"

namespace menu_panels {

using engine::Color;
using menu_art::color;
namespace palette = menu_art::palette;

// Returns the dimmed backdrop, not the card: callers add their contents beside "Card", so one
// setActive on it shows or hides everything.
engine::GameObject& popUp(engine::GameObject& canvas, std::string name, engine::Vec2 size) {
    auto& dim = menu_ui::image(canvas, std::move(name), {0, 0, 0}, {1080, 1920}, color(palette::Ink, 0.6f)).gameObject();
    menu_ui::card(dim, "Card", {0, 0, 0}, size, Color::white(), 60);
    dim.setActive(false);
    return dim;
}

// The controller must know every handler named in links.
void linkRow(engine::GameObject& canvas, engine::Component& controller, std::span<const Link> links, float y) {
    for (const auto& link : links)
        menu_ui::button(canvas, link.name, {link.x, y, 0}, {300, 110}, Color::white(), link.caption, color(palette::Plum))
            .addListener(controller, link.handler);
}

} // namespace menu_panels
