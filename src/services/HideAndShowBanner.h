#pragma once
#include "engine/Component.h"

// On a panel that the banner would cover on a 3:4 screen: the banner goes while the panel is
// shown on such a screen, and comes back when the panel is hidden.
class HideAndShowBanner final : public engine::Behaviour<HideAndShowBanner> {
public:
    static constexpr std::string_view kTypeName = "HideAndShowBanner";

    void onEnable() override;
    void onDisable() override;
};

// On an unlock panel: no banner for as long as the panel is shown, whatever asks for one.
class HideAndShowBannerUnlock final : public engine::Behaviour<HideAndShowBannerUnlock> {
public:
    static constexpr std::string_view kTypeName = "HideAndShowBannerUnlock";

    void onEnable() override { update(); }
    void update() override;
    void onDisable() override;
};
