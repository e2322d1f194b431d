/*
 * Activates one of three pictures shortly after start, picked by a counter that outlives the
 * scene.
 */
#include "services/CrossPromotionImages.h"

#include "engine/Engine.h"

namespace services {

void CrossPromotionImages::start() { engine().routines().start(*this, showNext()); }

engine::Routine CrossPromotionImages::showNext() {
    co_await engine::Wait(0.01f);
    // Stepped before use, so from 0 the indices run 1, 2, 0.
    num() += 1;
    if (num() > 2) num() = 0;
    if (auto* image = CPImages[num()]) image->setActive(true);
}

} // namespace services
