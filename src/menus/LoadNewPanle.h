#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"

// Swaps a loader's temporary panel back for the usual one a moment after it was asked to.
class LoadNewPanle final : public engine::Behaviour<LoadNewPanle> {
public:
    static constexpr std::string_view kTypeName = "LoadNewPanle";

    engine::Ref<engine::GameObject> OldCanvse;
    engine::Ref<engine::GameObject> NewCanvse;

    void ShowOldCanvse();

    static engine::HandlerTable handlerTable() { return {engine::handler("ShowOldCanvse", &LoadNewPanle::ShowOldCanvse)}; }
};
