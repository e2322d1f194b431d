#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/Graphic.h"

// The alternative splash: seeds the launch counters, shows its bar's fill as a number and, at the
// end of its animation, marks the splash as run and opens the choice screen.
class SplashAnimTovel final : public engine::Behaviour<SplashAnimTovel> {
public:
    static constexpr std::string_view kTypeName = "SplashAnimTovel";

    engine::Ref<engine::Image> Fillbar;
    engine::Ref<engine::Text> LoadingText;

    void start() override;
    void update() override;

    void LoadnewScene();

    static engine::HandlerTable handlerTable() { return {engine::handler("LoadnewScene", &SplashAnimTovel::LoadnewScene)}; }
};
