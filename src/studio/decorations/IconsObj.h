#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

// An icon that rises to the top of its panel at an even pace, then takes the panel with it.
class IconsObj final : public engine::Behaviour<IconsObj> {
public:
    static constexpr std::string_view kTypeName = "IconsObj";

    static constexpr float kTopY = 950;
    static constexpr float kUnitsPerSecond = 60;

    engine::GameObject* _Icons = nullptr;

    void start() override;
    // Bound by the comment animation; the rise says all there is.
    void ShowCommmnets() {}

    static engine::HandlerTable handlerTable() { return {engine::handler("ShowCommmnets", &IconsObj::ShowCommmnets)}; }
};
