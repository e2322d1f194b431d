#include "scenes/StudioCongratulations.h"

#include "competition/Congo.h"
#include "competition/rating/FreeRating.h"
#include "competition/rating/RatingCard.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "scenes/ui/Kit.h"
#include "scenes/StudioWidgets.h"
#include "studio/DressUpTovel.h"

namespace {
using engine::Color;
using engine::GameObject;
namespace palette = studio_widgets::palette;
} // namespace

void buildStudioCongratulations(DressUpTovel& studio) {
    GameObject& chest = *studio.ChestPanle;
    // Beside the chest on its own layer, so the panel too covers every studio control.
    const Color dim{palette::kPlum.r, palette::kPlum.g, palette::kPlum.b, 0.55f};
    auto& panel = ui::image(*chest.parent(), "CongoPanel", {0, 0, 0}, {1080, 1920}, dim).gameObject();
    auto& card = ui::card(panel, "Card", {0, 120, 0}, {820, 640}, palette::kCream, 48).gameObject();
    ui::label(card, "Title", {0, 220, 0}, "Congratulations!", 64, palette::kBerry, true, 740);
    ui::label(card, "Text", {0, 110, 0}, "Your look has been rated.", 40, palette::kPlum, false, 700);
    auto& emoji = ui::image(card, "Emoji", {0, -40, 0}, {130, 130}, palette::kGold, "ui/star").gameObject();

    auto& next = ui::button(card, "Continue", {0, -220, 0}, {380, 110}, palette::kBerry, "Continue");
    next.gameObject().localScale = {0, 0, 1}; // grows in once the player has had a moment with the look
    // The chest pays coins of its own, so the rating's card goes as the chest opens.
    next.addListener([panel = engine::Ref<GameObject>(&panel), chest = engine::Ref<GameObject>(&chest),
                      card = studio.part<FreeRating>()->ScoreCard] {
        if (panel) panel->setActive(false);
        if (card) card->gameObject().setActive(false);
        if (chest) chest->setActive(true);
    });

    auto& congo = panel.addComponent<Congo>();
    congo.Continue = &next.gameObject();
    congo.Emoji = &emoji;
    panel.setActive(false);
    studio.ChestPanle = &panel;
}
