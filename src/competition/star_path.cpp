#include "competition/star_path.h"

#include "engine/Engine.h"
#include "engine/Tween.h"
#include "studio/DressUpTovel.h"

namespace {
constexpr float kFlightSeconds = 0.5f;
}

void star_path::onEnable() {
    auto* studio = DressUpTovel::instance;
    if (!studio) return;
    engine().tweens().path(gameObject(), studio->StarPath, kFlightSeconds).ease(engine::Ease::Linear);
}
