#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Reflection.h"
#include "engine/Routine.h"

// The popup that opens when the round's time is up: it gives the player ten seconds to buy more
// time or submit, and turns into the failure panel when they pass unused.
class TimesUpPanelTovel final : public engine::Behaviour<TimesUpPanelTovel> {
public:
    static constexpr std::string_view kTypeName = "TimesUpPanelTovel";

    int second = 5; // ten again whenever the popup shows
    bool mb = true; // the failure has not fired yet
    engine::Ref<engine::Text> sec;
    engine::Ref<engine::GameObject> WantToModifyPanel;
    engine::Ref<engine::GameObject> FailedPanel;

    void onEnable() override;
    void update() override;

    // The scene starts the countdown once the popup has opened.
    void TimerStart();
    void StopAll();

    static engine::HandlerTable handlerTable();
    static engine::FieldTable fieldTable();

private:
    engine::Routine countdown();
    void failIfRunOut();
};
