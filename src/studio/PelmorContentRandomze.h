#pragma once
#include <string_view>

#include "engine/Component.h"

// Gives an item strip's items a new order each time the strip is shown; the first child stays
// first. Item buttons keep their own item numbers, so the order changes nothing they apply.
class PelmorContentRandomze final : public engine::Behaviour<PelmorContentRandomze> {
public:
    static constexpr std::string_view kTypeName = "PelmorContentRandomze";

    int totalChild = 0; // children found when last shown

    void onEnable() override;

    static engine::FieldTable fieldTable() { return {engine::field("totalChild", &PelmorContentRandomze::totalChild)}; }
};
