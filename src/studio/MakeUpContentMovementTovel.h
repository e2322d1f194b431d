#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"

// A section button of the category bar's make-up half: scrolls the half's content to its section.
class MakeUpContentMovementTovel final : public engine::Behaviour<MakeUpContentMovementTovel> {
public:
    static constexpr std::string_view kTypeName = "MakeUpContentMovementTovel";

    engine::Vec3 ContentPos;
    // The studio's scrolling content of the make-up half, set by the scene.
    engine::Ref<engine::GameObject> MakeUpGridContent;

    void MoveContent();

    static engine::HandlerTable handlerTable() {
        return {engine::handler("MoveContent", &MakeUpContentMovementTovel::MoveContent)};
    }
    static engine::FieldTable fieldTable() { return {engine::field("ContentPos", &MakeUpContentMovementTovel::ContentPos)}; }
};
