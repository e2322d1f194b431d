#pragma once
#include <string_view>

#include "engine/Component.h"

// A reward notice that goes by itself shortly after it shows.
class PanelReward final : public engine::Behaviour<PanelReward> {
public:
    static constexpr std::string_view kTypeName = "PanelReward";
    void onEnable() override;
};
