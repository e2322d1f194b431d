#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/Reflection.h"
#include "engine/Routine.h"

// The versus emblem: the start button closes the versus screen through the emblem's closing
// animation, whose end starts the round.
class VersesPanel final : public engine::Behaviour<VersesPanel> {
public:
    static constexpr std::string_view kTypeName = "VersesPanel";

    void CloseTheVerses();
    void ActiveFalsePanel();

    static engine::HandlerTable handlerTable();

private:
    engine::Routine closeAfterAPause();
};
