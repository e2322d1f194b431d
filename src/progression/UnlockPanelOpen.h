#pragma once
#include <string_view>

#include "engine/Component.h"

// An unlock panel that holds the game still while it is up: `TimeStop` pauses, hiding resumes.
class UnlockPanelOpen final : public engine::Behaviour<UnlockPanelOpen> {
public:
    static constexpr std::string_view kTypeName = "UnlockPanelOpen";

    void onDisable() override;
    void TimeStop();

    static engine::HandlerTable handlerTable() { return {engine::handler("TimeStop", &UnlockPanelOpen::TimeStop)}; }
};
