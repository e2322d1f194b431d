#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/Reflection.h"

// On the results board: the end of its flip scores the category whose tag is up.
class BoardScore final : public engine::Behaviour<BoardScore> {
public:
    static constexpr std::string_view kTypeName = "BoardScore";

    void AfterFlip();

    static engine::HandlerTable handlerTable() { return {engine::handler("AfterFlip", &BoardScore::AfterFlip)}; }
};
