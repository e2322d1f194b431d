#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Input.h"

// Lets the player drag a list's content up and back down, within the content's reach; it never
// goes below where it rested when the view was switched on.
class ScrollView final : public engine::Behaviour<ScrollView>, public engine::DragHandler {
public:
    static constexpr std::string_view kTypeName = "ScrollView";

    engine::Ref<engine::GameObject> content;
    float travel = 0; // how far above its resting place the content may be pulled

    void onEnable() override;
    void onDrag(const engine::PointerEvent& event) override;

private:
    float restY_ = 0;
};
