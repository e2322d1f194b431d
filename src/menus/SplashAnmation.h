#pragma once
#include <string_view>

#include "engine/Component.h"

// Receives the splash animation's events and starts the bar's filler.
class SplashAnmation final : public engine::Behaviour<SplashAnmation> {
public:
    static constexpr std::string_view kTypeName = "SplashAnmation";

    void AnimationEnd();
    // The registered filler, or whichever filler the scene holds; none means nothing to start.
    void StartLoading();

    static engine::HandlerTable handlerTable() {
        return {engine::handler("AnimationEnd", &SplashAnmation::AnimationEnd),
                engine::handler("StartLoading", &SplashAnmation::StartLoading)};
    }
};
