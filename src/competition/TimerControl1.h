#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ActionList.h"
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Reflection.h"

// A lock that opens by itself a set number of wall-clock hours after it was first seen: the first
// start stores the moment under `PrefsName`; once the time has passed, `LockPref` holds 1 and
// `OnTimerFinish` runs. Each later start locks again first and unlocks at once if the time is up.
class TimerControl1 final : public engine::Behaviour<TimerControl1> {
public:
    static constexpr std::string_view kTypeName = "TimerControl1";

    std::string PrefsName; // key of the first start's moment
    std::string LockPref;  // key of the flag: 1 unlocked
    float TotalTimeInHours = 8;
    bool StartTimer = false;
    int temp = 0;        // remaining seconds minus 1, as last computed
    int RemaingTime = 0; // remaining seconds
    engine::ActionList OnTimerFinish;
    engine::Ref<engine::Text> TimeText; // optional: shows the time left while counting

    void start() override;
    void update() override;

    void SetTimer();
    int TimeLeft();
    int GetTimeInSeconds();

    static engine::HandlerTable handlerTable();
    static engine::FieldTable fieldTable();

private:
    void finishIfTimeIsUp();
    std::int64_t storedStart() const;
    void countFromNowIfStartIsAhead();
    double elapsedSeconds() const;
};
