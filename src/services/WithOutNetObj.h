#pragma once
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "services/AdFacade.h"

// The offline panel: its one button leads to the developer's other games.
class WithOutNetObj final : public engine::Behaviour<WithOutNetObj> {
public:
    static constexpr std::string_view kTypeName = "WithOutNetObj";

    void MoreGames() { ad_facade::openMoreGames(engine()); }

    static engine::HandlerTable handlerTable() { return {engine::handler("MoreGames", &WithOutNetObj::MoreGames)}; }
};
