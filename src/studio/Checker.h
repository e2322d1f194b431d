#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/Published.h"
#include "engine/Ref.h"

// The coin-unlock panel of a studio. The lock being offered puts itself in `lock_script` when it
// opens the panel; buying asks that lock to unlock, closing puts back what the previewed item
// replaced.
class Checker final : public engine::Behaviour<Checker>, public engine::Published<Checker> {
public:
    static constexpr std::string_view kTypeName = "Checker";

    // Any lock component: it is reached through its "OnClick_Lock1" handler.
    engine::Ref<engine::Component> lock_script;
    engine::Ref<engine::Component> templock; // the lock as the panel opened

    void awake() override;
    // The panel starts hidden and wakes only with its first offer; the studio publishes it as it
    // starts, so the video offer's X and the back key reach it from the first offer on.
    void publishForStudio() { publishIfFirst(); }

    void onclick();
    void crossbtn();

    static engine::HandlerTable handlerTable();
};
