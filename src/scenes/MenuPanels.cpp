/*
 * Builds shared menu pieces from Kit widgets: popups start switched off, and buttons reach a
 * controller through handler names.
 */
#include "scenes/MenuPanels.h"

#include "scenes/Palette.h"
#include "scenes/ui/Kit.h"

namespace menu_panels {

using engine::Color;

// The card is a child of the dim sheet, so switching the sheet on or off carries the card and
// everything on it.
ui::PopUp popUp(engine::GameObject& canvas, std::string name, engine::Vec2 size) {
    auto& dim = ui::image(canvas, std::move(name), {0, 0, 0}, {1080, 1920}, palette::withAlpha(palette::kPlum, 0.6f)).gameObject();
    auto& card = ui::card(dim, "Card", {0, 0, 0}, size, Color::white(), 60).gameObject();
    dim.setActive(false);
    return {dim, card};
}

void privacyWords(engine::GameObject& panel) {
    ui::label(panel, "Heading", {0, 300, 0}, "Your privacy", 70, palette::kBerry, true);
    ui::label(panel, "Body", {0, 80, 0},
              "Your looks and progress stay on this device. Ads and anonymous play statistics help keep the game free.", 46,
              palette::kPlum, false, 760);
}

// Handlers are bound by name, so each string must match one the controller's class answers to.
void linkRow(engine::GameObject& canvas, engine::Component& controller, std::span<const Link> links, float y) {
    for (const auto& link : links)
        ui::button(canvas, link.name, {link.x, y, 0}, {300, 110}, Color::white(), link.caption, palette::kBerry)
            .addListener(controller, link.handler);
}

} // namespace menu_panels
