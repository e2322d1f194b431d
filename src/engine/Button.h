#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Input.h"

namespace engine {

// A tappable element. Its click actions are handlers of scene components (wired by name, as
// the scene editor does) or plain functions.
class Button final : public Behaviour<Button>, public PointerClickHandler {
public:
    static constexpr std::string_view kTypeName = "Button";

    bool interactable = true;

    void addListener(std::function<void()> action) { actions_.push_back({{}, {}, {}, std::move(action)}); }
    void addListener(Component& target, std::string handlerName, HandlerArg arg = {}) {
        actions_.push_back({&target, std::move(handlerName), std::move(arg), nullptr});
    }
    void clearListeners() { actions_.clear(); }

    // Runs the click actions as a tap would (only when interactable and active).
    void click();
    void onPointerClick(const PointerEvent&) override { click(); }

private:
    struct Action {
        Ref<Component> target;
        std::string handlerName;
        HandlerArg arg;
        std::function<void()> function;
    };
    std::vector<Action> actions_;
};

} // namespace engine
