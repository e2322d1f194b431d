#pragma once
#include <functional>
#include <string>

#include "engine/ActionList.h"
#include "engine/Component.h"
#include "engine/Input.h"

namespace engine {

// A tappable element. Its click actions are handlers of scene components (wired by name, as
// the scene editor does) or plain functions.
class Button final : public Behaviour<Button>, public PointerClickHandler {
public:
    static constexpr std::string_view kTypeName = "Button";

    bool interactable = true;

    void addListener(std::function<void()> action) { actions_.addListener(std::move(action)); }
    void addListener(Component& target, std::string handlerName, HandlerArg arg = {}) {
        actions_.addListener(target, std::move(handlerName), std::move(arg));
    }
    void clearListeners() { actions_.clear(); }

    // Runs the click actions as a tap would (only when interactable and active).
    void click();
    void onPointerClick(const PointerEvent&) override { click(); }

private:
    ActionList actions_;
};

} // namespace engine
