#pragma once
#include <string_view>

#include "engine/Component.h"

// Marks a button that no flow unlocks: it stays untappable.
class UnlockBtnsScriptTovel final : public engine::Behaviour<UnlockBtnsScriptTovel> {
public:
    static constexpr std::string_view kTypeName = "UnlockBtnsScriptTovel";
    void onEnable() override;
};
