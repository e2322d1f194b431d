#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"

// The rate prompt of the hub and the event lists: every third chance it shows the rate popup,
// until the player has rated once.
class PopupHandler_CB final : public engine::Behaviour<PopupHandler_CB> {
public:
    static constexpr std::string_view kTypeName = "PopupHandler_CB";

    engine::Ref<engine::GameObject> RatePopup;

    // Runs once, the first time the prompt is enabled in its scene.
    void start() override;

    void RateUs();

    static engine::HandlerTable handlerTable() { return {engine::handler("RateUs", &PopupHandler_CB::RateUs)}; }
};
