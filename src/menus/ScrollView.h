#pragma once
#include <functional>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Input.h"

// Lets the player drag a list's content up and back down, within the content's reach; it never
// goes below where it rested when the view was switched on. A mostly sideways drag is a swipe:
// it pages the list once, and the finger lifting over an event opens nothing.
class ScrollView final : public engine::Behaviour<ScrollView>, public engine::PointerDownHandler, public engine::DragHandler {
public:
    static constexpr std::string_view kTypeName = "ScrollView";

    engine::Ref<engine::GameObject> content;
    float travel = 0; // how far above its resting place the content may be pulled
    std::function<void(bool forward)> swiped; // forward: the finger went left, to the next page

    void onEnable() override;
    void onPointerDown(const engine::PointerEvent&) override { swipeTaken_ = false; }
    void onDrag(const engine::PointerEvent& event) override;

private:
    float restY_ = 0;
    bool swipeTaken_ = false; // one page a drag
};
