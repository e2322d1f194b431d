#include "scenes/CrossPromotionPanel.h"

#include "scenes/Palette.h"
#include "scenes/ui/Kit.h"
#include "services/SelfCrossPromotionHandler.h"


engine::GameObject& buildCrossPromotionPanel(engine::GameObject& menu, engine::Vec3 position) {
    // The handler stays awake on its own object while the card comes and goes.
    auto& promotion = menu.addChild("CrossPromotion");
    auto& window = ui::image(promotion, "PromoWindow", position, {320, 440}, engine::Color::white(), "promo/panel").gameObject();
    ui::label(window, "PromoTitle", {0, 182, 0}, "More games", 36, engine::Color::white(), true, 240);
    // The icon sits under its frame; the frame takes the tap.
    auto& icon = ui::image(window, "PromoImage", {0, 30, 0}, {150, 150}, engine::Color::white());
    icon.raycastTarget = false;
    auto& ok = ui::image(window, "OkBtn", {0, 30, 0}, {200, 200}, engine::Color::white(), "promo/frame").gameObject();
    auto& play = ui::button(window, "PlayBtn", {0, -140, 0}, {200, 90}, palette::kRose, "Get it");

    auto& handler = promotion.addComponent<services::SelfCrossPromotionHandler>();
    handler.PromoWindow = &window;
    handler.PromoImage = &icon.gameObject();
    handler.OkBtn = &ok.addComponent<engine::Button>();
    handler.PlayBtn = &play;
    return promotion;
}
