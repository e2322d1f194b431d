#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

// An achievement panel whose content slides down into place each time it opens.
class PanelOnAchiv final : public engine::Behaviour<PanelOnAchiv> {
public:
    static constexpr std::string_view kTypeName = "PanelOnAchiv";

    static constexpr engine::Vec3 kFrom{299.4f, 915, 0};
    static constexpr engine::Vec3 kTo{299.4f, 15.90007f, 0};
    static constexpr float kSeconds = 1;

    engine::GameObject* Content = nullptr;

    void onEnable() override;
};

// A panel that drops in from above the screen and bounces to rest each time it opens.
class PanelAnimateTovel final : public engine::Behaviour<PanelAnimateTovel> {
public:
    static constexpr std::string_view kTypeName = "PanelAnimateTovel";

    static constexpr engine::Vec3 kFrom{0, 1600, 0};
    static constexpr float kSeconds = 1;

    void onEnable() override;
};
