#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"

// The panel of a round lost to the clock: nothing else of the round stays up beside it.
class FailedPanelTovel final : public engine::Behaviour<FailedPanelTovel> {
public:
    static constexpr std::string_view kTypeName = "FailedPanelTovel";

    engine::Ref<engine::GameObject> WantToExitPanel;
    engine::Ref<engine::GameObject> TimerPanel;

    void onEnable() override;
};
