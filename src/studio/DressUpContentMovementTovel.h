#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"

// A section button of the category bar's dress half: scrolls the half's content to its section.
class DressUpContentMovementTovel final : public engine::Behaviour<DressUpContentMovementTovel> {
public:
    static constexpr std::string_view kTypeName = "DressUpContentMovementTovel";

    engine::Vec3 ContentPos;
    // The studio's scrolling content of the dress half, set by the scene.
    engine::Ref<engine::GameObject> DressGridContent;

    // A press during a move starts a new one from where the content is.
    void MoveContent();

    static engine::HandlerTable handlerTable() {
        return {engine::handler("MoveContent", &DressUpContentMovementTovel::MoveContent)};
    }
    static engine::FieldTable fieldTable() { return {engine::field("ContentPos", &DressUpContentMovementTovel::ContentPos)}; }
};
