#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// Opens its exit panel on the back key, wherever it is placed; the panel's yes quits.
class exitScriptTovel final : public engine::Behaviour<exitScriptTovel> {
public:
    static constexpr std::string_view kTypeName = "exitScriptTovel";

    engine::Ref<engine::GameObject> ExitPanel;

    void update() override;
    void ExitApplication();

    static engine::HandlerTable handlerTable() {
        return {engine::handler("ExitApplication", &exitScriptTovel::ExitApplication)};
    }
};
