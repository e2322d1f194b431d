#pragma once
#include <string_view>

#include "engine/Component.h"

// A zone on the comments strip's way: an emoji passing into it drops its first child (the
// little heart it carries).
class TriggerComment final : public engine::Behaviour<TriggerComment> {
public:
    static constexpr std::string_view kTypeName = "TriggerComment";

    void onTriggerEnter(engine::BoxCollider2D& other) override;
};
