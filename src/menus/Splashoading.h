#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Published.h"
#include "engine/Routine.h"

// The start-up splash's filling bar: idle until its start sequence runs, then a short wait, then
// the bar grows a fixed step each frame and, once full, opens the choice screen.
class Splashoading final : public engine::Behaviour<Splashoading>, public engine::Published<Splashoading> {
public:
    static constexpr std::string_view kTypeName = "Splashoading";

    // The filler started last; cleared when it goes, so the animation events never reach a
    // filler of a scene that is gone.
    static inline Splashoading*& intance = instance;
    bool isOK = false; // the bar is filling
    engine::Ref<engine::Image> Bar;

    void start() override;
    void update() override;

    void LoadingFill();

    static engine::HandlerTable handlerTable() { return {engine::handler("LoadingFill", &Splashoading::LoadingFill)}; }
    static engine::FieldTable fieldTable() { return {engine::field("isOK", &Splashoading::isOK)}; }

private:
    engine::Routine WaitThenFill();

    bool opened_ = false;
};
