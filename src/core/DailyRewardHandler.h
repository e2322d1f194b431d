#pragma once
#include <functional>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// Shows its gift panel once per day number of the day clock, from the second launch on. The clock
// starts the first time a returning player opens the scene, and the day numbers count whole
// 24-hour periods from then; a day on which the scene is not opened is skipped. Only a day after
// the last one given gives anything, so a clock set back gives nothing again.
class DailyRewardHandler final : public engine::Behaviour<DailyRewardHandler> {
public:
    static constexpr std::string_view kTypeName = "DailyRewardHandler";

    engine::Ref<engine::GameObject> giftPanle;
    // Hands the day's marks to the panel's box, which saves them with the coins it pays, so a day
    // is never marked unpaid. Without it the day is marked as the panel opens.
    std::function<void(std::function<void()> marks)> markWhenPaid;
    int currentDay = 0;

    void start() override;

    void checkIsRewardReadyForGiven();
    void giveRewardOfDay(int day);

    static engine::FieldTable fieldTable() { return {engine::field("currentDay", &DailyRewardHandler::currentDay)}; }
};
