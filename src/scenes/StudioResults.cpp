#include "scenes/StudioResults.h"

#include <string>

#include "engine/Engine.h"
#include "scenes/MenuWidgets.h"
#include "scenes/StudioArt.h"
#include "studio/DressUpTovel.h"

namespace {

using engine::Color;
using engine::GameObject;
namespace palette = studio_art::palette;

// The model stands on the results panel as tall as the opponent figure beside her.
constexpr float kResultsHolderScale = 0.68f;

} // namespace

// Child 2 holds the model while the results show; the opponent figure stands to the right.
void buildStudioResults(GameObject& canvas, DressUpTovel& studio) {
    auto& panel = menu_ui::image(canvas, "SubmittingPanel", {0, 0, 0}, {1080, 1920}, palette::kBlush).gameObject();
    auto& header = panel.addChild("ResultsHeader");
    menu_ui::label(header, "Title", {0, 810, 0}, "Results", 72, palette::kBerry, true);

    auto& portraits = panel.addChild("Portraits");
    auto portrait = [&](std::string name, float x) -> engine::Image& {
        menu_ui::image(portraits, name + "Ring", {x, 620, 0}, {220, 220}, palette::kPink, "ui/circle");
        return menu_ui::image(portraits, std::move(name), {x, 620, 0}, {190, 190}, Color::white());
    };
    studio.MyIcon = &portrait("MyIcon", -250);
    studio.MyIcon->setEnabled(false); // until the look is in
    studio.OtherIcon = &portrait("OtherIcon", 250);
    menu_ui::label(portraits, "Vs", {0, 620, 0}, "VS", 80, palette::kPink, true, 200);

    auto& holder = panel.addChild("MyCharacter");
    holder.localPosition = {-250, -160, 0};
    holder.localScale = {kResultsHolderScale, kResultsHolderScale, 1};

    // One slot per category, each holding its star.
    auto stars = [&](std::string name, float x) -> GameObject& {
        auto& row = panel.addChild(std::move(name));
        row.localPosition = {x, 440, 0};
        for (int k = 0; k < 3; ++k) {
            auto& slot = menu_ui::image(row, "Slot" + std::to_string(k), {(k - 1) * 95.f, 0, 0}, {80, 80},
                                        palette::kRose, "ui/star").gameObject();
            menu_ui::image(slot, "Star", {0, 0, 0}, {80, 80}, palette::kGold, "ui/star").gameObject().setActive(false);
        }
        row.setActive(false);
        return row;
    };
    studio.YourStars = &stars("YourStars", -250);
    studio.OtherStars = &stars("OtherStars", 250);

    panel.setActive(false);
    studio.SubmittingPanel = &panel;
}

