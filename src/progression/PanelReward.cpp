/*
 * Enabling the panel starts a 1.5 s timer that deactivates it again.
 */
#include "progression/PanelReward.h"

#include "engine/Engine.h"

namespace {
constexpr float kShownSeconds = 1.5f;
}

void PanelReward::onEnable() {
    engine().scheduler().after(*this, kShownSeconds, [this] { gameObject().setActive(false); });
}
