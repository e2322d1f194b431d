#pragma once
#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Reflection.h"
#include "engine/Routine.h"

// The studio's rhythm of interstitials: after a 30 s quiet period, every third main-grid press
// (or every third item chosen from a sub-grid) counts down "Loading Ad in 3" to 0 on screen and
// then asks for an interstitial, provided one is loaded. Each trigger starts the quiet period
// again. A rewarded video's coins cancel a running countdown and restart the quiet period.
class StudioAdRhythm final : public engine::Behaviour<StudioAdRhythm> {
public:
    static constexpr std::string_view kTypeName = "StudioAdRhythm";
    // A counter at this value tells a running countdown to end without an ad.
    static constexpr int kCancelMark = 4;

    int StaticAdCounter = 0;        // main-grid presses since the last trigger
    int StaticAdConterSubGrids = 0; // sub-grid item choices since the last trigger
    bool FortySecondBool = false;   // the quiet period has passed
    engine::Ref<engine::Text> loadingAdText;
    engine::Ref<engine::GameObject> loadIngTextBg;

    // The studio has opened: everything starts over with a quiet period.
    void Begin();
    void CallAdAfterFive();
    void CallAdAfterThreeForSubGrids();
    // The coins of a rewarded video were paid.
    void RewardGranted();

    bool countingDown() const { return countingDown_; }

    static engine::HandlerTable handlerTable();
    static engine::FieldTable fieldTable();

private:
    enum Trigger { MainGrid, SubGrid };

    void press(Trigger trigger);
    void startQuietPeriod(Trigger trigger);
    void showCountdown(bool shown);
    bool cancelled() const { return StaticAdCounter == kCancelMark || StaticAdConterSubGrids == kCancelMark; }
    engine::Routine countdown();

    // A ticket per wait: restarting one makes the wait under way void.
    std::array<int, 2> quietTickets_{};
    bool countingDown_ = false;
};
