#pragma once
#include "engine/Component.h"

// A button that pops in from nothing each time it appears.
class GreenBtnActivate final : public engine::Behaviour<GreenBtnActivate> {
public:
    static constexpr std::string_view kTypeName = "GreenBtnActivate";

    static constexpr float kPopSeconds = 1.f;

    void onEnable() override;
};
