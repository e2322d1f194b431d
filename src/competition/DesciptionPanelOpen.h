#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

// A popup that slows the game to a hundredth while it is open: the round's clocks and the
// opponent's almost stand still until it closes. Its leave button shows once it has settled.
class DesciptionPanelOpen final : public engine::Behaviour<DesciptionPanelOpen> {
public:
    static constexpr std::string_view kTypeName = "DesciptionPanelOpen";

    engine::Ref<engine::GameObject> LeaveCard; // pops up to full size as the popup opens
    engine::Ref<engine::GameObject> Levebtn;

    void onEnable() override;
    void onDisable() override;

    void LeaveCome();
    void DisablePop();

    static engine::HandlerTable handlerTable() {
        return {engine::handler("LeaveCome", &DesciptionPanelOpen::LeaveCome),
                engine::handler("DisablePop", &DesciptionPanelOpen::DisablePop)};
    }
};
