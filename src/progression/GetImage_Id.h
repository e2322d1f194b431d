#pragma once
#include <string_view>

#include "core/GameSession.h"
#include "engine/Component.h"
#include "engine/Physics2D.h"
#include "engine/Reflection.h"

// The pointer that sweeps over the gift box's multiplier bar: each zone it touches becomes the
// multiplier the double-reward video would pay.
class GetImage_Id final : public engine::Behaviour<GetImage_Id> {
public:
    static constexpr std::string_view kTypeName = "GetImage_Id";
    static constexpr std::string_view kZoneTag = "reward";

    // The multiplier of the zone touched last.
    static int& CurrentId() { return GameSession::current().coins.CurrentId; }

    void onTriggerEnter(engine::BoxCollider2D& other) override;

    static engine::FieldTable fieldTable() { return {engine::field("CurrentId", &CurrentId)}; }
};
