#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/Reflection.h"

// On an animated object of the free-mode card: the end of its animation closes the card.
class startanim final : public engine::Behaviour<startanim> {
public:
    static constexpr std::string_view kTypeName = "startanim";

    void CallDescriptionPanelCross();

    static engine::HandlerTable handlerTable() {
        return {engine::handler("CallDescriptionPanelCross", &startanim::CallDescriptionPanelCross)};
    }
};
