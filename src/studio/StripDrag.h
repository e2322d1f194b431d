#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/Input.h"

// An item strip that holds more than fit across the screen: a finger drags its items sideways,
// a flick carries on and slows down, and the strip settles with a whole item at its left edge.
// A press that turns into a drag picks no item.
class StripDrag final : public engine::Behaviour<StripDrag>,
                        public engine::PointerDownHandler,
                        public engine::DragHandler,
                        public engine::PointerUpHandler {
public:
    static constexpr std::string_view kTypeName = "StripDrag";

    float step = 210; // from one item to the next: where the strip may come to rest
    float reach = 0;  // how far left its items may go: those past the screen's right edge

    void onPointerDown(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
    void update() override;
    void onDisable() override;

    static engine::FieldTable fieldTable();

private:
    enum class Motion { Resting, Held, Gliding, Settling };
    engine::GameObject* items() const;
    float restingPlace(float x) const;

    Motion motion_ = Motion::Resting;
    bool dragging_ = false;
    float velocity_ = 0; // canvas units a second, as the finger last moved
};
