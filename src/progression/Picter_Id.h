#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/Reflection.h"

// A zone of the gift box's multiplier bar, tagged "reward" for the pointer.
class Picter_Id final : public engine::Behaviour<Picter_Id> {
public:
    static constexpr std::string_view kTypeName = "Picter_Id";

    int Update_Id = 1; // the zone's multiplier

    static engine::FieldTable fieldTable() { return {engine::field("Update_Id", &Picter_Id::Update_Id)}; }
};
