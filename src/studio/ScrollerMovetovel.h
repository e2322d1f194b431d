#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"

// An item strip that slides into place from wherever it was, a moment after it is shown.
class ScrollerMovetovel final : public engine::Behaviour<ScrollerMovetovel> {
public:
    static constexpr std::string_view kTypeName = "ScrollerMovetovel";

    engine::Vec3 Pos; // resting local position of the strip's first child

    void onEnable() override;

    void ShowAnim();

    static engine::HandlerTable handlerTable() { return {engine::handler("ShowAnim", &ScrollerMovetovel::ShowAnim)}; }
    static engine::FieldTable fieldTable() { return {engine::field("Pos", &ScrollerMovetovel::Pos)}; }
};

// Both strip scrollers end the same way: the first child glides to its resting place.
void slideFirstChildTo(engine::Component& strip, engine::Vec3 pos);
