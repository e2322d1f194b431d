#pragma once
#include <string_view>

#include "engine/Component.h"

// Ends the logo intro: its animation's last event opens the splash.
class LoadScene final : public engine::Behaviour<LoadScene> {
public:
    static constexpr std::string_view kTypeName = "LoadScene";

    // The splash sits at build index 1.
    void LoadMe();

    static engine::HandlerTable handlerTable() { return {engine::handler("LoadMe", &LoadScene::LoadMe)}; }
};
