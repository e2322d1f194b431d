#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

// The free-mode description card: its icon slides in, then the card grows; the leave button
// comes a little later. Hiding the card sets both back for its next entrance.
class DescriptionFreeMode final : public engine::Behaviour<DescriptionFreeMode> {
public:
    static constexpr std::string_view kTypeName = "DescriptionFreeMode";

    engine::Ref<engine::GameObject> Levebtn;
    engine::Ref<engine::GameObject> IPanelIcon;
    engine::Ref<engine::GameObject> BgPanel;

    void onEnable() override;
    void onDisable() override;

    void LeaveCome();

    static engine::HandlerTable handlerTable() {
        return {engine::handler("LeaveCome", &DescriptionFreeMode::LeaveCome)};
    }
};
