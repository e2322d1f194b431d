#pragma once
#include <string_view>

#include "engine/Component.h"

// A popup that pauses the game while it shows; the studio's dress-item unlock panel is exempt, so
// the previewed dress keeps moving behind it.
class popupopen final : public engine::Behaviour<popupopen> {
public:
    static constexpr std::string_view kTypeName = "popupopen";
    static constexpr std::string_view kExempt = "UnlcokpanelDressItems";

    void onEnable() override;
    void onDisable() override;
    void DisablePop();

    static engine::HandlerTable handlerTable() { return {engine::handler("DisablePop", &popupopen::DisablePop)}; }
};
