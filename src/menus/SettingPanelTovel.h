#pragma once
#include <string_view>

#include "engine/Component.h"

// On a settings panel: each time it shows, the icon named "sound" tells whether sound is on.
class SettingPanelTovel final : public engine::Behaviour<SettingPanelTovel> {
public:
    static constexpr std::string_view kTypeName = "SettingPanelTovel";
    void onEnable() override;
};
