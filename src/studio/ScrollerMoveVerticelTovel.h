#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"

// An item strip that drops in from above each time it is shown; its items show from the start of
// the drop.
class ScrollerMoveVerticelTovel final : public engine::Behaviour<ScrollerMoveVerticelTovel> {
public:
    static constexpr std::string_view kTypeName = "ScrollerMoveVerticelTovel";

    engine::Vec3 Pos; // resting local position of the strip's first child

    void onEnable() override;

    void ShowAnim();

    static engine::HandlerTable handlerTable() { return {engine::handler("ShowAnim", &ScrollerMoveVerticelTovel::ShowAnim)}; }
    static engine::FieldTable fieldTable() { return {engine::field("Pos", &ScrollerMoveVerticelTovel::Pos)}; }
};
