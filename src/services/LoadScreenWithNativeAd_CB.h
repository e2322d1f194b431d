#pragma once
#include "engine/Component.h"

// The loading screen's native-ad slot: there is no native ad to show, so it steps aside at once.
class LoadScreenWithNativeAd_CB final : public engine::Behaviour<LoadScreenWithNativeAd_CB> {
public:
    static constexpr std::string_view kTypeName = "LoadScreenWithNativeAd_CB";

    void start() override { gameObject().setActive(false); }
};
