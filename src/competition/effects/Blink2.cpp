/*
 * Switches an image between transparent and opaque white in an endless loop, drawing a new wait of
 * up to a second for each state.
 */
#include "competition/effects/Blink2.h"

#include "engine/Engine.h"
#include "engine/Graphic.h"

void Blink2::blink() { engine().routines().start(*this, chain()); }

engine::Routine Blink2::chain() {
    auto* image = gameObject().getComponent<engine::Image>();
    for (;;) {
        if (image) image->color = {1, 1, 1, 0};
        time = engine().random().range(0.f, kLongestWait);
        co_await engine::Wait(time);
        if (image) image->color = engine::Color::white();
        time = engine().random().range(0.f, kLongestWait);
        co_await engine::Wait(time);
    }
}
