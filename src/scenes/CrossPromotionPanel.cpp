#include "scenes/CrossPromotionPanel.h"

#include "scenes/MenuWidgets.h"
#include "services/SelfCrossPromotionHandler.h"

using menu_art::color;
namespace palette = menu_art::palette;

engine::GameObject& buildCrossPromotionPanel(engine::GameObject& menu, engine::Vec3 position) {
    // The handler stays awake on its own object while the card comes and goes.
    auto& promotion = menu.addChild("CrossPromotion");
    auto& window = menu_ui::image(promotion, "PromoWindow", position, {860, 400}, engine::Color::white(), "promo/panel").gameObject();
    menu_ui::label(window, "PromoTitle", {0, 160, 0}, "More games", 44, engine::Color::white(), true, 360);
    // The icon sits under its frame; the frame takes the tap.
    auto& icon = menu_ui::image(window, "PromoImage", {-220, -30, 0}, {196, 196}, engine::Color::white());
    icon.raycastTarget = false;
    auto& ok = menu_ui::image(window, "OkBtn", {-220, -30, 0}, {260, 260}, engine::Color::white(), "promo/frame").gameObject();
    menu_ui::label(window, "PromoLine", {150, 50, 0}, "Try our next look!", 40, color(palette::Plum), true, 420);
    auto& play = menu_ui::button(window, "PlayBtn", {150, -70, 0}, {300, 110}, color(palette::Rose), "Play");

    auto& handler = promotion.addComponent<services::SelfCrossPromotionHandler>();
    handler.PromoWindow = &window;
    handler.PromoImage = &icon.gameObject();
    handler.OkBtn = &ok.addComponent<engine::Button>();
    handler.PlayBtn = &play;
    return promotion;
}
