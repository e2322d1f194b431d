#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Ref.h"

// Opens the hub's gift box as a welcome on the player's first visit ever, when the daily gift
// still gives nothing; the box pays as it opens.
class FirstVisitWelcome final : public engine::Behaviour<FirstVisitWelcome> {
public:
    static constexpr std::string_view kTypeName = "FirstVisitWelcome";

    engine::Ref<engine::GameObject> giftPanle;
    engine::Ref<engine::Text> WellComeText; // greets instead of naming the day's gift

    void start() override;
};
