#pragma once
#include <string_view>

#include <vector>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"

// The rate prompt of the hub and the event lists: every third chance it shows the rate popup,
// until the player has rated once. The popup is either a plain one with a rate button, or the star
// variant whose every star rates.
class PopupHandler_CB final : public engine::Behaviour<PopupHandler_CB> {
public:
    static constexpr std::string_view kTypeName = "PopupHandler_CB";

    engine::Ref<engine::GameObject> RatePopup;
    // The star variant: star buttons numbered from 0, the star pictures they light, the thanks.
    std::vector<engine::Ref<engine::Button>> StarButtons;
    std::vector<engine::Ref<engine::GameObject>> StarLights;
    engine::Ref<engine::GameObject> ThankYouText;

    // Runs once, the first time the prompt is enabled in its scene.
    void start() override;

    void RateUs();
    // Any number of stars takes the player to the store page.
    void RateStar(int star);

    static engine::HandlerTable handlerTable() {
        return {engine::handler("RateUs", &PopupHandler_CB::RateUs), engine::handler("RateStar", &PopupHandler_CB::RateStar)};
    }
};
