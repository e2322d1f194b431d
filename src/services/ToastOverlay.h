#pragma once
#include <cstddef>

#include "engine/Component.h"
#include "engine/Graphic.h"

namespace services {

// Draws the device's toasts over everything: each one the game asks for, in order, in a dark bar
// near the bottom for two seconds of real time. Toasts never catch touches.
class ToastOverlay final : public engine::Behaviour<ToastOverlay> {
public:
    static constexpr std::string_view kTypeName = "ToastOverlay";
    static constexpr double kShowSeconds = 2;

    ToastOverlay(engine::Ref<engine::GameObject> bar, engine::Ref<engine::Text> text) : bar_(bar), text_(text) {}

    void update() override;

private:
    engine::Ref<engine::GameObject> bar_;
    engine::Ref<engine::Text> text_;
    std::size_t next_ = 0; // the device's first toast not shown yet
    double shownAt_ = 0;
};

// The overlay on a root object of its own, so that it lies above what was built before it.
void buildToastOverlay(engine::GameObject& root);

} // namespace services
