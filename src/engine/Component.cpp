/*
 * Switches a component on and off with its matching hooks, and finds its published handlers by
 * name, for wiring or for a direct call.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

Engine& Component::engine() const { return owner_->engine(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes; no hook runs.
    if (!owner_ || !owner_->live() || !owner_->activeInHierarchy()) return;
    if (enabled && !live_) {
        // Set before the hook runs, so an onEnable that disables its own component still gets its
        // onDisable.
        live_ = true;
        onEnable();
    } else if (!enabled && live_) {
        live_ = false;
        onDisable();
    }
}

const Handler& Component::requireHandler(std::string_view handlerName) const {
    if (const Handler* h = findHandler(handlers(), handlerName)) return *h;
    throw UnknownName(std::string(typeName()) + " has no handler " + std::string(handlerName));
}

bool Component::call(std::string_view handlerName, const HandlerArg& arg) {
    const Handler* h = findHandler(handlers(), handlerName);
    if (!h) return false;
    h->call(self(), arg);
    return true;
}

} // namespace engine
