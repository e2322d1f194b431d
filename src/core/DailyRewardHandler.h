#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// Shows its gift panel once per day number of the day clock, from the second launch on. The clock
// starts the first time a returning player opens the scene, and the day numbers count whole
// 24-hour periods from then; a day on which the scene is not opened is skipped.
class DailyRewardHandler final : public engine::Behaviour<DailyRewardHandler> {
public:
    static constexpr std::string_view kTypeName = "DailyRewardHandler";

    engine::Ref<engine::GameObject> giftPanle;
    int currentDay = 0;

    void start() override;

    void checkIsRewardReadyForGiven();
    void giveRewardOfDay(int day);

    static engine::FieldTable fieldTable() { return {engine::field("currentDay", &DailyRewardHandler::currentDay)}; }
};
