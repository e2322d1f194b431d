#pragma once
#include <string_view>

#include "engine/Component.h"

// Relays the exit dialog's buttons to the live main menu.
class MoodScript final : public engine::Behaviour<MoodScript> {
public:
    static constexpr std::string_view kTypeName = "MoodScript";

    void NoExitBtn();
    void PanelOff();

    static engine::HandlerTable handlerTable() {
        return {engine::handler("NoExitBtn", &MoodScript::NoExitBtn), engine::handler("PanelOff", &MoodScript::PanelOff)};
    }
};
