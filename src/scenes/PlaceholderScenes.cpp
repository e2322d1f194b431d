/*
 * Builds simple menu screens from a title, a subtitle and a list of links. One shared builder
 * draws the decoration and a column of buttons, and each button sends its own index to a
 * PlaceholderLinks component on the canvas. That component holds the link list, so button order
 * and list order must agree.
 */
#include "scenes/PlaceholderScenes.h"

#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "menus/PlaceholderLinks.h"
#include "scenes/MenuWidgets.h"

namespace {

using menu_art::color;
namespace palette = menu_art::palette;
using std::string;

void buildPlaceholder(engine::Scene& scene, const char* title, const char* subtitle, std::vector<PlaceholderLink> links) {
    auto& canvas = menu_ui::screen(scene, "Canvas", color(palette::Blush));
    menu_ui::image(canvas, "Glow", {0, 300, 0}, {560, 560}, color(palette::Petal), "ui/circle");
    menu_ui::image(canvas, "Figure", {0, 300, 0}, {210, 462}, engine::Color::white(), "ui/figure");
    menu_ui::label(canvas, "Title", {0, 760, 0}, title, 104, color(palette::Plum), true);
    menu_ui::label(canvas, "Subtitle", {0, 660, 0}, subtitle, 48, color(palette::Ink));

    auto& flow = canvas.addComponent<PlaceholderLinks>();
    for (std::size_t i = 0; i < links.size(); ++i) {
        // Buttons run downward 170 apart: four links sit at -160, -330, -500 and -670. At 140 high
        // they leave gaps of 30.
        const float y = -160.f - 170.f * static_cast<float>(i);
        // Only the first link gets the filled look, so the main choice belongs at the front of the
        // list.
        const auto fill = i == 0 ? color(palette::Rose) : engine::Color::white();
        const auto ink = i == 0 ? engine::Color::white() : color(palette::Plum);
        menu_ui::button(canvas, "LinkBtn[" + std::to_string(i) + "]", {0, y, 0}, {620, 140}, fill, links[i].label, ink)
            .addListener(flow, "Open", static_cast<int>(i));
    }
    // Moved last, because the loop still reads the size and the labels from this list.
    flow.links = std::move(links);
}

} // namespace

void buildMainMenuPlaceholder(engine::Scene& scene) {
    buildPlaceholder(scene, "Fashion Studio", "Main menu", {{"Play", string(scene_names::Hub), {}, {}}});
}

void buildHubPlaceholder(engine::Scene& scene) {
    buildPlaceholder(scene, "Choose a mode", "Selection hub",
                     {
                         {"Free style", string(scene_names::Loading2), string(scene_names::FreePaintStudio), true},
                         {"Competition", string(scene_names::Loading2), string(scene_names::ChallengeStudio), false},
                         {"Event lists", string(scene_names::FreeModeList), {}, {}},
                         {"Home", string(scene_names::MainMenu), {}, {}},
                     });
}
