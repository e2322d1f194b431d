#pragma once
#include "engine/Component.h"
#include "engine/Reflection.h"

// Starts the ad networks behind the facade, the static network first.
class AdsInitilizer final : public engine::Behaviour<AdsInitilizer> {
public:
    static constexpr std::string_view kTypeName = "AdsInitilizer";

    void CallAdsNow();

    static engine::HandlerTable handlerTable() { return {engine::handler("CallAdsNow", &AdsInitilizer::CallAdsNow)}; }
};
