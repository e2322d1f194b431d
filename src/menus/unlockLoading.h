#pragma once
#include <string_view>

#include "engine/Component.h"

// Lets a loader decoration's animation switch its own animator off once it has played.
class unlockLoading final : public engine::Behaviour<unlockLoading> {
public:
    static constexpr std::string_view kTypeName = "unlockLoading";

    void Adeffect();

    static engine::HandlerTable handlerTable() { return {engine::handler("Adeffect", &unlockLoading::Adeffect)}; }
};
