#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Math.h"

// Anything the player may pick up and move: it follows the finger and, unless it is a trigger
// piece, bounces back beside the place it started from when let go.
class DruvikDrag final : public engine::Behaviour<DruvikDrag>,
                         public engine::PointerDownHandler,
                         public engine::DragHandler,
                         public engine::PointerUpHandler {
public:
    static constexpr std::string_view kTypeName = "DruvikDrag";

    bool IsTriger = false; // stays where it is dropped

    void onEnable() override;
    void start() override;
    void onPointerDown(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

    static engine::FieldTable fieldTable();

private:
    engine::Vec3 home_;   // world position when it started or was last shown
    engine::Vec3 offset_; // from the finger to the object, kept while dragging
};
